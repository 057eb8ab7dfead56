#include "DlgSplit.h"

#include "FolderPaths.h"
#include "ResourceIds.h"
#include "SideText.h"

BEGIN_MESSAGE_MAP(CDlgSplit, CDialog)
ON_EN_CHANGE(IDC_SIDE, OnEnChangeSide)
ON_BN_CLICKED(IDC_FOLDER, OnBnClickedFolder)
ON_BN_CLICKED(IDOK, OnBnClickedOk)
ON_BN_CLICKED(IDCANCEL, OnBnClickedCancel)
END_MESSAGE_MAP()

CDlgSplit::CDlgSplit(CWnd* parent) : CDialog(IDD_SPLIT, parent), m_strFolder(GetModuleFolder()) {
    TrimWhiteSpace(m_strFolder);
    if (!m_strFolder.empty()) {
        m_strFolder += L'/';
    }
}

void CDlgSplit::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SIDE, m_editSide);
    DDX_Control(dx, IDC_FOLDER, m_btnFolder);
}

bool CDlgSplit::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnFolder.SetWindowText(m_strFolder);
    m_editSide.SetWindowText(std::to_wstring(m_nSide));
    return true;
}

// A text that reads as no accepted N puts the last accepted one back at once.
void CDlgSplit::OnEnChangeSide() {
    const std::int32_t value = ReadSideText(m_editSide.GetWindowText());
    if (IsAcceptedSide(value)) {
        m_nSide = value;
    } else {
        m_editSide.SetWindowText(std::to_wstring(m_nSide));
    }
}

void CDlgSplit::OnBnClickedFolder() {
    std::wstring chosen;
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
    m_btnFolder.SetWindowText(m_strFolder);
}

void CDlgSplit::OnBnClickedOk() {
    OnOK();
}

void CDlgSplit::OnBnClickedCancel() {
    OnCancel();
}
