// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Wnd.h"

#include <string>

constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// The common open and save dialogs. The filter is "label|patterns|...|" with patterns separated by
// ';'; on this platform "*.bmp" also takes ".BMP". The default extension is added to a name typed
// without one. The size and the style choice of the constructor are accepted and ignored: the
// dialog is Qt's, or the desktop's through it.
class CFileDialog {
public:
    CFileDialog(bool openFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName,
                DWORD flags, const wchar_t* filter, CWnd* parent = nullptr, DWORD size = 0,
                bool vistaStyle = true);

    // Where the dialog starts: a folder, or empty for wherever Qt chooses.
    void SetInitialFolder(const std::wstring& folder) { m_strInitialFolder = folder; }
    int DoModal();
    // The full path and the bare name, with extension, of the confirmed file.
    std::wstring GetPathName() const { return m_strPathName; }
    std::wstring GetFileName() const;

private:
    bool m_bOpen;
    std::wstring m_strDefaultExtension;
    std::wstring m_strFileName;
    DWORD m_dwFlags;
    std::wstring m_strFilter;
    CWnd* m_pParent;
    std::wstring m_strPathName;
    std::wstring m_strInitialFolder;
};
