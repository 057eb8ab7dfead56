// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DlgSplit.h"

#include "FolderPaths.h"
#include "ResourceIds.h"
#include "SideText.h"
#include "SplitIntoTiles.h"

// Keeps the side and the folder as members that outlive the controls, so the caller can read them
// once the box has closed. The constructor tidies the folder, OnInitDialog shows both values, and
// the handlers change a member only for input they accept. IsSideAccepted is the one test behind
// the red text, the OK button and closing with OK.
BEGIN_MESSAGE_MAP(CDlgSplit, CDialog)
ON_EN_CHANGE(IDC_SIDE, OnEnChangeSide)
ON_BN_CLICKED(IDC_FOLDER, OnBnClickedFolder)
ON_BN_CLICKED(IDOK, OnBnClickedOk)
ON_BN_CLICKED(IDCANCEL, OnBnClickedCancel)
END_MESSAGE_MAP()

// The folder is given as a folder text: it gets its trailing '/' here.
CDlgSplit::CDlgSplit(std::int32_t largestSide, std::wstring folder, CWnd* parent)
    : CDialog(IDD_SPLIT, parent), m_nLargestSide(largestSide), m_strFolder(std::move(folder)) {
    // Trimmed before the '/' is looked for, so "tiles/ " becomes "tiles/" and gets no second one.
    // An empty folder stays empty, as a lone '/' would mean the root.
    TrimWhiteSpace(m_strFolder);
    if (!m_strFolder.empty() && m_strFolder.back() != L'/') {
        m_strFolder += L'/';
    }
}

void CDlgSplit::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SIDE, m_editSide);
    DDX_Control(dx, IDC_FOLDER, m_btnFolder);
    DDX_Control(dx, IDC_SIDE_RANGE, m_textRange);
    DDX_Control(dx, IDOK, m_btnOk);
}

bool CDlgSplit::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnFolder.SetWindowText(m_strFolder);
    m_textRange.SetWindowText(std::to_wstring(kSmallestSide) + L" to " +
                              std::to_wstring(m_nLargestSide));
    m_editSide.SetWindowText(std::to_wstring(m_nSide));
    return true;
}

bool CDlgSplit::IsSideAccepted() const {
    return IsAcceptedSide(ReadSideText(m_editSide.GetWindowText()), m_nLargestSide);
}

// The text is never changed here: what the user typed stays, and OK waits for a number it takes.
void CDlgSplit::OnEnChangeSide() {
    // m_nSide keeps the last accepted number: with a largest side of 10, typing 80 after 8 leaves
    // it at 8 while OK is disabled.
    const bool accepted = IsSideAccepted();
    if (accepted) {
        m_nSide = ReadSideText(m_editSide.GetWindowText());
    }
    m_editSide.ShowInvalid(!accepted);
    m_btnOk.EnableWindow(accepted);
}

void CDlgSplit::OnBnClickedFolder() {
    std::wstring chosen;
    // Giving up the chooser leaves the folder and m_bFolderChosen as they were.
    if (!BrowseForFolder(chosen, this)) {
        return;
    }
    TrimWhiteSpace(chosen);
    if (chosen.empty()) {
        return;
    }
    if (chosen.back() != L'/') {
        chosen += L'/';
    }
    m_strFolder = chosen;
    m_bFolderChosen = true;
    m_btnFolder.SetWindowText(m_strFolder);
}

void CDlgSplit::OnBnClickedOk() {
    if (IsSideAccepted()) {
        OnOK();
    }
}

void CDlgSplit::OnBnClickedCancel() {
    OnCancel();
}
