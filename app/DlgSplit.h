#pragma once

#include "Dialog.h"

#include <string>

// Asks for the number N of tiles along each side (2 to 1000) and the folder that receives them.
// N is kept valid at every keystroke; the folder starts as the program's own.
class CDlgSplit : public CDialog {
public:
    explicit CDlgSplit(CWnd* parent = nullptr);

    std::int32_t GetSide() const { return m_nSide; }
    std::wstring GetFolder() const { return m_strFolder; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;

    void OnEnChangeSide();
    void OnBnClickedFolder();
    void OnBnClickedOk();
    void OnBnClickedCancel();

    DECLARE_MESSAGE_MAP()

private:
    std::int32_t m_nSide = 2;
    std::wstring m_strFolder;
    CEdit m_editSide;
    CButton m_btnFolder;
};
