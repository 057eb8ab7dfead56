// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Wnd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class CDialog;

// Data exchange between a dialog's controls and the program's members.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
};

// A control of a dialog, bound to its widget by DDX_Control.
class CControl : public CWnd {
public:
    void AttachControl(QWidget* widget) { Attach(widget); }
    // The text of an edit box, a button or a label.
    void SetWindowText(const std::wstring& text) override;
    std::wstring GetWindowText() const override;
    // Marks the control's content as not accepted, in the usual red, or as ordinary again.
    void ShowInvalid(bool invalid);
};

class CEdit : public CControl {};
class CButton : public CControl {};

// A modal dialog built from a template in dialog units: a horizontal unit is a quarter of the
// dialog font's average character width, a vertical unit an eighth of its height. Buttons and
// edit boxes notify the dialog's message table; OK and Cancel end it.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK or IDCANCEL, or what EndDialog was given.
    virtual int DoModal();
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* dx);
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    bool UpdateData(bool saveAndValidate = true);

    // The control of id while the dialog runs; null otherwise.
    QWidget* GetDlgItemWidget(int id) const;

    // The pixels of a rectangle in dialog units, for the dialog's font.
    static CRect DialogUnitsToPixels(const QWidget& dialog, CRect units);

protected:
    void OnControlNotify(int id, UINT code);

private:
    void BuildFromTemplate();
    QWidget* FirstTabStop() const;

    UINT m_nTemplateId;
    CWnd* m_pParent;
    QDialog* m_pDialog = nullptr;
    std::map<int, QWidget*> m_controls;
    std::vector<CControl*> m_boundControls;

    friend void DDX_Control(CDataExchange* dx, int id, CControl& control);
};

void DDX_Control(CDataExchange* dx, int id, CControl& control);
