// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Dialog.h"

#include <string>

// Asks for the number N of tiles along each side and the folder that receives them. N runs from 2
// to largestSide; the text is left as typed, and while it is no such number the box shows it in
// red and OK is disabled.
class CDlgSplit : public CDialog {
public:
    CDlgSplit(std::int32_t largestSide, std::wstring folder, CWnd* parent = nullptr);

    std::int32_t GetSide() const { return m_nSide; }
    std::wstring GetFolder() const { return m_strFolder; }
    // Whether the folder is one the user picked in the chooser, not the default.
    bool IsFolderChosen() const { return m_bFolderChosen; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;

    void OnEnChangeSide();
    void OnBnClickedFolder();
    void OnBnClickedOk();
    void OnBnClickedCancel();

    DECLARE_MESSAGE_MAP()

private:
    bool IsSideAccepted() const;

    std::int32_t m_nSide = 2;
    std::int32_t m_nLargestSide;
    std::wstring m_strFolder;
    bool m_bFolderChosen = false;
    CEdit m_editSide;
    CControl m_textRange;
    CButton m_btnFolder;
    CButton m_btnOk;
};
