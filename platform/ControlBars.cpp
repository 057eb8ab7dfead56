// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ControlBars.h"

#include "FrameWnd.h"
#include "KeyLockState.h"
#include "QtText.h"
#include "ResourceTypes.h"
#include "WinApp.h"

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// Light grey, the button face of the bitmap, shows the bar's own background instead.
constexpr QRgb kButtonFace = qRgb(192, 192, 192);

// Swallows the tooltip of a button whose command has no tooltip part, and brings the idle
// prompt back when the pointer leaves a button.
class ButtonWatcher : public QObject {
public:
    ButtonWatcher(CFrameWnd* frame, bool hasTooltip, QObject* parent)
        : QObject(parent), m_frame(frame), m_hasTooltip(hasTooltip) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && !m_hasTooltip) {
            return true;
        }
        // Leave is only observed: it still goes on to the button, which needs it to drop its hover
        // look.
        if (event->type() == QEvent::Leave) {
            m_frame->SetIdleMessage();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CFrameWnd* m_frame;
    bool m_hasTooltip;
};

// Gives a null image both when the id has no bitmap and when its bytes do not decode: a null image
// has no rows, so the loop below does nothing.
QImage LoadBitmap(UINT resourceId) {
    const auto& bitmaps = AfxGetResources().bitmaps;
    const auto found = bitmaps.find(resourceId);
    if (found == bitmaps.end()) {
        return {};
    }
    QImage image =
        QImage::fromData(found->second.data(), static_cast<int>(found->second.size()), "BMP");
    // With 32 bits and an alpha channel per pixel, a scan line can be read as QRgb values and a
    // pixel can be made transparent.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only the exact grey matches: (192, 192, 192) turns transparent, while (193, 192,
            // 192) stays as drawn.
            if (row[x] == (kButtonFace | 0xFF000000u)) {
                row[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

} // namespace

void CControlBar::EnableDocking(DWORD alignments) {
    // The cast gives null for a bar not created yet and for a status bar, so the call then changes
    // nothing.
    auto* toolBar = qobject_cast<QToolBar*>(GetSafeHwnd());
    if (toolBar == nullptr) {
        return;
    }
    Qt::ToolBarAreas areas;
    if (alignments & CBRS_ALIGN_LEFT) {
        areas |= Qt::LeftToolBarArea;
    }
    if (alignments & CBRS_ALIGN_TOP) {
        areas |= Qt::TopToolBarArea;
    }
    if (alignments & CBRS_ALIGN_RIGHT) {
        areas |= Qt::RightToolBarArea;
    }
    if (alignments & CBRS_ALIGN_BOTTOM) {
        areas |= Qt::BottomToolBarArea;
    }
    toolBar->setAllowedAreas(areas);
    // This replaces what CreateEx took from the style: after this call the bar can be moved and
    // floated even without CBRS_GRIPPER or CBRS_SIZE_DYNAMIC.
    toolBar->setMovable(true);
    toolBar->setFloatable(true);
}

bool CToolBar::CreateEx(CFrameWnd* parent, DWORD /*controlStyle*/, DWORD style, CRect /*borders*/,
                        UINT id) {
    if (parent == nullptr || parent->GetMainWindow() == nullptr) {
        return false;
    }
    m_pFrame = parent;
    m_nID = id;
    // The title is all that follows the string's first newline: "Prompt\nTools" gives "Tools", and
    // a string without a newline gives an empty title.
    auto* toolBar =
        new QToolBar(ToQString(AfxLoadString(id)).section('\n', 1), parent->GetMainWindow());
    toolBar->setObjectName(QStringLiteral("toolbar"));
    toolBar->setMovable((style & CBRS_GRIPPER) != 0);
    toolBar->setFloatable((style & CBRS_SIZE_DYNAMIC) != 0);
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Attach(toolBar);
    parent->AddControlBar(this);
    return true;
}

QToolBar* CToolBar::GetToolBar() const {
    return qobject_cast<QToolBar*>(GetSafeHwnd());
}

// CreateEx must come first, and the layout and the bitmap must share resourceId. All three are
// checked before a button is added, so a failure there leaves the bar as it was.
bool CToolBar::LoadToolBar(UINT resourceId) {
    const auto& layouts = AfxGetResources().toolbars;
    const auto layout = layouts.find(resourceId);
    const QImage strip = LoadBitmap(resourceId);
    if (layout == layouts.end() || strip.isNull() || GetToolBar() == nullptr) {
        return false;
    }
    const ToolbarTemplate& tb = layout->second;
    QToolBar* toolBar = GetToolBar();
    toolBar->setIconSize(QSize(tb.buttonWidth, tb.buttonHeight));
    int image = 0;
    for (const UINT id : tb.items) {
        if (id == ID_SEPARATOR) {
            toolBar->addSeparator();
            continue;
        }
        // image counts buttons, not items, as a separator has no picture in the strip. With
        // buttons 16 wide, the items A, separator, B take their pictures at x = 0 and x = 16. Past
        // the strip's end the copy is transparent.
        const QImage picture =
            strip.copy(image * tb.buttonWidth, 0, tb.buttonWidth, tb.buttonHeight);
        ++image;
        QAction* action = toolBar->addAction(QIcon(QPixmap::fromImage(picture)), QString());
        action->setData(id);
        const std::wstring tooltip = CFrameWnd::GetTooltip(id);
        action->setToolTip(ToQString(tooltip));
        // frame and id are captured by value, since id ends with this turn of the loop; the frame
        // must outlive the action.
        QObject::connect(action, &QAction::triggered,
                         [frame = m_pFrame, id] { frame->OnCmdMsg(id); });
        m_pFrame->ConnectPrompt(action, id);
        if (QWidget* button = toolBar->widgetForAction(action)) {
            // The button is the watcher's parent and deletes it, so neither needs to be kept here.
            button->installEventFilter(new ButtonWatcher(m_pFrame, !tooltip.empty(), button));
        }
    }
    // A layout of nothing but separators counts as a failure, though its separators have been
    // added.
    return image > 0;
}

bool CStatusBar::Create(CFrameWnd* parent, DWORD /*style*/, UINT id) {
    if (parent == nullptr || parent->GetMainWindow() == nullptr) {
        return false;
    }
    m_pFrame = parent;
    m_nID = id;
    auto* statusBar = new QStatusBar(parent->GetMainWindow());
    statusBar->setObjectName(QStringLiteral("statusbar"));
    // The main window takes ownership of the status bar and deletes one that was set before.
    parent->GetMainWindow()->setStatusBar(statusBar);
    Attach(statusBar);
    parent->AddControlBar(this);
    return true;
}

bool CStatusBar::SetIndicators(const UINT* ids, int count) {
    auto* statusBar = qobject_cast<QStatusBar*>(GetSafeHwnd());
    if (statusBar == nullptr || count < 1) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        auto* pane = new QLabel(statusBar);
        // The separator's pane stretches over the free width on the left; the others are permanent
        // widgets, which stay at the right and are not covered by temporary messages.
        if (ids[i] == ID_SEPARATOR) {
            pane->setText(ToQString(AfxLoadString(AFX_IDS_IDLEMESSAGE)));
            statusBar->addWidget(pane, 1);
        } else {
            const QString label = ToQString(AfxLoadString(ids[i]));
            // The width is measured from the label, plus 8 pixels, because the pane is blank while
            // its lock is off and would otherwise shrink.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(label) + 8);
            pane->setAlignment(Qt::AlignCenter);
            pane->setFrameShape(QFrame::StyledPanel);
            statusBar->addPermanentWidget(pane);
        }
        // The two vectors grow together, so one index names both a pane and its id; CommandToIndex
        // and UpdateKeyLocks rely on this.
        m_ids.push_back(ids[i]);
        m_panes.push_back(pane);
    }
    // The timer is deleted with the status bar widget. Its callback holds this, so the object must
    // live as long as the timer runs.
    auto* timer = new QTimer(statusBar);
    QObject::connect(timer, &QTimer::timeout, [this] { UpdateKeyLocks(); });
    timer->start(250);
    // The first tick comes only after 250 ms, so the panes are filled once now.
    UpdateKeyLocks();
    return true;
}

void CStatusBar::SetPaneText(int index, const std::wstring& text) {
    // An index of -1, as CommandToIndex gives for an unknown id, is ignored. Text set on a key
    // lock's pane lasts only until the next UpdateKeyLocks.
    if (index >= 0 && index < static_cast<int>(m_panes.size())) {
        m_panes[index]->setText(ToQString(text));
    }
}

int CStatusBar::CommandToIndex(UINT id) const {
    // The first match wins: with panes for separator, caps and num, ID_INDICATOR_NUM gives 2.
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    return found != m_ids.end() ? static_cast<int>(found - m_ids.begin()) : -1;
}

std::wstring CStatusBar::GetPaneText(int index) const {
    if (index >= 0 && index < static_cast<int>(m_panes.size())) {
        return FromQString(m_panes[index]->text());
    }
    return {};
}

void CStatusBar::UpdateKeyLocks() {
    // When the state cannot be had, it is empty, and each lock counts as off.
    const std::optional<KeyLockState> state = ReadKeyLockState();
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        bool on = false;
        switch (m_ids[i]) {
        case ID_INDICATOR_CAPS:
            on = state && state->capsLock;
            break;
        case ID_INDICATOR_NUM:
            on = state && state->numLock;
            break;
        case ID_INDICATOR_SCRL:
            on = state && state->scrollLock;
            break;
        default:
            // This goes on with the for loop, past the text update below; a break would blank the
            // message pane at each tick.
            continue;
        }
        const QString text = on ? ToQString(AfxLoadString(m_ids[i])) : QString();
        if (m_panes[i]->text() != text) {
            m_panes[i]->setText(text);
        }
    }
}
