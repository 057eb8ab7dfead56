// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Wnd.h"

#include "FrameWnd.h"
#include "QtText.h"
#include "ResourceTypes.h"
#include "UiSeam.h"
#include "WinApp.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QWidget>
#include <memory>
#include <vector>

// Passes window calls on to one Qt widget, and turns .ico data into icon handles. Repainting and
// the client size go through the virtual GetClientWidget, so a scrolling view uses its viewport,
// while visibility, enabling and titles act on the widget itself. These calls do nothing, or give
// an empty result, while the widget is null. Message boxes and the save question first look at the
// shared g_seam, which stands in for the modal box when set. Icons run from IconFromReader to
// KeepIcon, and SendMessage puts them on a window.
struct IconHandle {
    QIcon icon;
};

namespace {

// Not owned: whoever sets it must keep it alive until it is replaced or set to null.
CUiSeam* g_seam = nullptr;

HICON KeepIcon(QIcon icon) {
    static std::vector<std::unique_ptr<IconHandle>> icons; // handles stay valid for the whole run
    // Each icon has its own allocation, so growth of the vector does not move it and earlier
    // handles stay good. Nothing is taken out, so each call adds one.
    icons.push_back(std::make_unique<IconHandle>(IconHandle{std::move(icon)}));
    return icons.back().get();
}

// A negative onlyIndex collects all images. With 1, image 0 is read and skipped, and image 1 is
// added and ends the loop. An index past the end gives a null icon, and an unreadable image ends
// the loop with what was gathered.
QIcon IconFromReader(QImageReader& reader, int onlyIndex) {
    QIcon icon;
    for (int i = 0; reader.canRead(); ++i) {
        const QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        if (onlyIndex < 0 || i == onlyIndex) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
        if (i == onlyIndex || !reader.jumpToNextImage()) {
            break;
        }
    }
    return icon;
}

} // namespace

void AfxSetUiSeam(CUiSeam* seam) {
    g_seam = seam;
}
CUiSeam* AfxGetUiSeam() {
    return g_seam;
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = CRect{};
    if (const QWidget* client = GetClientWidget()) {
        // These are Qt's logical pixels: a width of 534 here is 801 in GetViewSizeInDevicePixels
        // at a ratio of 1.5.
        rect->right = client->width();
        rect->bottom = client->height();
    }
}

void CWnd::Invalidate() {
    if (QWidget* client = GetClientWidget()) {
        client->update();
    }
}

void CWnd::UpdateWindow() {
    if (QWidget* client = GetClientWidget()) {
        // repaint() paints before it returns, while the update() in Invalidate only queues a paint
        // for the event loop.
        client->repaint();
    }
}

void CWnd::ShowWindow(int command) {
    if (m_pWidget != nullptr) {
        m_pWidget->setVisible(command != SW_HIDE);
    }
}

void CWnd::EnableWindow(bool enable) {
    if (m_pWidget != nullptr) {
        m_pWidget->setEnabled(enable);
    }
}

void CWnd::SetWindowText(const std::wstring& text) {
    if (m_pWidget != nullptr) {
        m_pWidget->setWindowTitle(ToQString(text));
    }
}

std::wstring CWnd::GetWindowText() const {
    return m_pWidget != nullptr ? FromQString(m_pWidget->windowTitle()) : std::wstring();
}

int CWnd::MessageBox(const std::wstring& text, const std::wstring* caption, UINT /*type*/) {
    const std::wstring title = caption != nullptr ? *caption : AfxGetAppTitle();
    // With a seam set no box opens, so the call does not wait for a user.
    if (g_seam != nullptr) {
        g_seam->MessageBoxShown(text, title, this);
        return IDOK;
    }
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    m_pWidget);
    box.exec();
    return IDOK;
}

int AfxAskSaveChanges(const std::wstring& text, CWnd* owner) {
    if (g_seam != nullptr) {
        return g_seam->AnswerSaveChanges(text);
    }
    QMessageBox box(QMessageBox::Question, ToQString(AfxGetAppTitle()), ToQString(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    owner != nullptr ? owner->GetSafeHwnd() : nullptr);
    box.setDefaultButton(QMessageBox::Save);
    // Escape or closing the box counts as Cancel, so a dismissed question comes back as IDCANCEL
    // and not as Discard.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return IDYES;
    case QMessageBox::Discard:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

LRESULT CWnd::SendMessage(UINT message, std::uintptr_t wParam, std::uintptr_t lParam) {
    if (message != WM_SETICON || m_pWidget == nullptr) {
        return 0;
    }
    // One window icon serves both sizes here; the window system scales it.
    const auto* icon = reinterpret_cast<const IconHandle*>(lParam);
    // A null icon leaves the present one in place. The pointer is cast unchecked, so lParam must
    // be a valid HICON or 0.
    if (icon != nullptr && (wParam == ICON_BIG || wParam == ICON_SMALL)) {
        m_pWidget->setWindowIcon(icon->icon);
    }
    return 0;
}

HICON ExtractIconW(void* /*instance*/, const std::wstring& path, UINT index) {
    QImageReader reader(ToQString(path), "ico");
    const QIcon icon = IconFromReader(reader, static_cast<int>(index));
    return icon.isNull() ? nullptr : KeepIcon(icon);
}

HICON AfxIconFromIcoData(const std::uint8_t* data, std::size_t size) {
    // The array copies the data, so the caller's memory is not needed afterwards. It must outlive
    // the buffer, which reads from it.
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    const QIcon icon = IconFromReader(reader, -1);
    return icon.isNull() ? nullptr : KeepIcon(icon);
}

int AfxMessageBox(UINT stringId, UINT type, UINT /*helpContext*/) {
    CWnd* owner = AfxGetMainWnd();
    const std::wstring text = AfxLoadString(stringId);
    if (owner != nullptr) {
        return owner->MessageBox(text, nullptr, type);
    }
    // Without a main window a CWnd with no widget serves as owner, which gives a box without a
    // parent.
    CWnd nowhere;
    return nowhere.MessageBox(text, nullptr, type);
}
