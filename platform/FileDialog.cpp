// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileDialog.h"

#include "FrameWnd.h"
#include "PathText.h"
#include "QtText.h"
#include "UiSeam.h"
#include "WinApp.h"

#include <QFileDialog>
#include <filesystem>

namespace {

// "Bitmap Files (*.bmp)|*.bmp||" gives one name filter per label, whose patterns also match
// upper-case names.
QStringList NameFilters(const std::wstring& filter) {
    // The example above splits into four parts, the last two empty. The first pair gives "Bitmap
    // Files (*.bmp *.BMP)", and the empty label at index 2 ends the loop.
    const QStringList parts = ToQString(filter).split('|');
    QStringList filters;
    // The bound skips a last label that has no patterns after it.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) {
            break;
        }
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            patterns << pattern << pattern.toUpper();
        }
        // Patterns without lower-case letters, such as "*.*", would otherwise appear twice.
        patterns.removeDuplicates();
        QString label = parts[i];
        // Cuts the label's own pattern list, since Qt reads the patterns from the parentheses
        // added below. Without a "(" indexOf gives -1, and left(-1) keeps the whole label.
        label = label.left(label.indexOf('(')).trimmed();
        filters << label + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

} // namespace

CFileDialog::CFileDialog(bool openFileDialog, const wchar_t* defaultExtension,
                         const wchar_t* fileName, DWORD flags, const wchar_t* filter, CWnd* parent,
                         DWORD /*size*/, bool /*vistaStyle*/)
    : m_bOpen(openFileDialog), m_strDefaultExtension(defaultExtension ? defaultExtension : L""),
      m_strFileName(fileName ? fileName : L""), m_dwFlags(flags),
      m_strFilter(filter ? filter : L""), m_pParent(parent) {}

std::wstring CFileDialog::GetFileName() const {
    // Derived from the confirmed path, so it is empty until DoModal has returned IDOK, whatever
    // name the constructor was given.
    return WideFromPath(PathFromWide(m_strPathName).filename());
}

int CFileDialog::DoModal() {
    if (CUiSeam* seam = AfxGetUiSeam()) {
        const std::optional<std::wstring> answer =
            seam->AnswerFileDialog({m_bOpen, m_strDefaultExtension, m_strFileName, m_dwFlags,
                                    m_strFilter, m_strInitialFolder});
        // Unlike in CDialog::DoModal, no answer means cancel here, and the real dialog is not
        // shown while a seam is set.
        if (!answer) {
            return IDCANCEL;
        }
        m_strPathName = *answer;
        return IDOK;
    }
    CWnd* owner = m_pParent != nullptr ? m_pParent : AfxGetMainWnd();
    QFileDialog dialog(owner != nullptr ? owner->GetSafeHwnd() : nullptr);
    // The desktop's own dialog where Qt's platform integration offers one (through the desktop
    // portal, say); Qt's own elsewhere, as under a bare X server or offscreen.
    if (!m_strInitialFolder.empty()) {
        dialog.setDirectory(ToQString(m_strInitialFolder));
    }
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode((m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The two flags have opposite senses: Qt asks before overwriting unless told not to, so the
    // option is set when OFN_OVERWRITEPROMPT is missing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (m_dwFlags & OFN_OVERWRITEPROMPT) == 0);
    dialog.setNameFilters(NameFilters(m_strFilter));
    dialog.setDefaultSuffix(ToQString(m_strDefaultExtension));
    if (!m_strFileName.empty()) {
        dialog.selectFile(ToQString(m_strFileName));
    }
    // Cancelling leaves m_strPathName alone, so a path confirmed by an earlier DoModal is still
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    m_strPathName = FromQString(dialog.selectedFiles().front());
    return IDOK;
}
