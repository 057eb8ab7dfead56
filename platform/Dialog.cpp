// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Dialog.h"

#include "FrameWnd.h"
#include "QtText.h"
#include "ResourceTypes.h"
#include "UiSeam.h"
#include "WinApp.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

// Escape and the window's close button go through the dialog's Cancel handler.
class TemplateDialog : public QDialog {
public:
    TemplateDialog(CDialog* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    // QDialog's own reject is not called, so the dialog stays open unless OnCancel ends it, and an
    // override of OnCancel can refuse to close. CDialog::OnCancel reaches QDialog::done through
    // EndDialog, which does not come back here.
    void reject() override { m_owner->OnCancel(); }

private:
    CDialog* m_owner;
};

} // namespace

void CControl::SetWindowText(const std::wstring& text) {
    // A null widget or one of another kind, such as a group box, fails all three casts and the
    // text is dropped without notice.
    QWidget* widget = GetSafeHwnd();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Qt emits textChanged for text set by the program too, so new text here sends EN_CHANGE
        // to the dialog just as typing does. A handler that sets its own edit box is entered again
        // if the text differs.
        edit->setText(ToQString(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQString(text));
    }
}

std::wstring CControl::GetWindowText() const {
    const QWidget* widget = GetSafeHwnd();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return FromQString(edit->text());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return FromQString(button->text());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return FromQString(label->text());
    }
    return {};
}

void CControl::ShowInvalid(bool invalid) {
    QWidget* widget = GetSafeHwnd();
    if (widget == nullptr) {
        return;
    }
    // Starting from the application's palette each time, not the widget's current one, lets the
    // same path take the red away again when invalid is false.
    QPalette palette = QApplication::palette(widget);
    if (invalid) {
        palette.setColor(QPalette::Base, QColor(255, 220, 220));
        palette.setColor(QPalette::Text, QColor(170, 0, 0));
    }
    widget->setPalette(palette);
}

// No widget exists yet: they are built inside DoModal and deleted before it returns.
CDialog::CDialog(UINT templateId, CWnd* parent) : m_nTemplateId(templateId), m_pParent(parent) {}

CDialog::~CDialog() = default;

CRect CDialog::DialogUnitsToPixels(const QWidget& dialog, CRect units) {
    const QFontMetrics metrics(dialog.font());
    // The average width of the 52 letters, rounded, as dialog units have always measured it.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // letters / 26 is twice the average width, so adding 1 and halving rounds it: 365 pixels give
    // 14, then (14 + 1) / 2 = 7.
    const int baseX = (letters / 26 + 1) / 2;
    const int baseY = metrics.height();
    // Both conversions add half the divisor to round to the nearest pixel. With baseX 7, 50 units
    // give (350 + 2) / 4 = 88; with baseY 15, 14 units give (210 + 4) / 8 = 26.
    const auto x = [baseX](int u) { return (u * baseX + 2) / 4; };
    const auto y = [baseY](int u) { return (u * baseY + 4) / 8; };
    // Edges are converted, not widths and heights, so two controls that share an edge in the
    // template share it in pixels too.
    return {x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

void CDialog::BuildFromTemplate() {
    const auto& dialogs = AfxGetResources().dialogs;
    const auto found = dialogs.find(m_nTemplateId);
    CWnd* owner = m_pParent != nullptr ? m_pParent : AfxGetMainWnd();
    // The dialog is made before the lookup result is tested, because DoModal uses m_pDialog in any
    // case; an unknown template id yields an empty dialog.
    m_pDialog = new TemplateDialog(this, owner != nullptr ? owner->GetSafeHwnd() : nullptr);
    m_pDialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Attach(m_pDialog);
    if (found == dialogs.end()) {
        return;
    }
    const DialogTemplate& dt = found->second;
    m_pDialog->setWindowTitle(ToQString(dt.caption));
    const CRect size = DialogUnitsToPixels(*m_pDialog, {0, 0, dt.cx, dt.cy});
    m_pDialog->setFixedSize(size.right, size.bottom);
    QWidget* previous = nullptr;
    for (const DialogControlTemplate& ct : dt.controls) {
        QWidget* widget = nullptr;
        const int id = ct.id;
        switch (ct.kind) {
        case DialogControlTemplate::Kind::DefPushButton:
        case DialogControlTemplate::Kind::PushButton: {
            auto* button = new QPushButton(ToQString(ct.text), m_pDialog);
            button->setDefault(ct.kind == DialogControlTemplate::Kind::DefPushButton);
            if (ct.style & BS_LEFT) {
                button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
            }
            // In a QDialog, push buttons are auto-default at first, and one with the focus would
            // take Enter. With that off, Enter in an edit box goes to the button marked by
            // setDefault.
            button->setAutoDefault(false);
            // The lambda holds this and a copy of the id. The connection ends with the button,
            // which DoModal deletes along with the dialog.
            QObject::connect(button, &QPushButton::clicked,
                             [this, id] { OnControlNotify(id, BN_CLICKED); });
            widget = button;
            break;
        }
        case DialogControlTemplate::Kind::LeftText:
        case DialogControlTemplate::Kind::CenterText: {
            auto* label = new QLabel(ToQString(ct.text), m_pDialog);
            label->setAlignment(ct.kind == DialogControlTemplate::Kind::CenterText
                                    ? Qt::AlignHCenter | Qt::AlignTop
                                    : Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            widget = label;
            break;
        }
        case DialogControlTemplate::Kind::EditText: {
            auto* edit = new QLineEdit(ToQString(ct.text), m_pDialog);
            if (ct.style & ES_CENTER) {
                edit->setAlignment(Qt::AlignCenter);
            }
            if (ct.style & ES_NUMBER) {
                // The pattern also matches empty text, so the box can be cleared. Qt applies a
                // validator to the user's editing, not to setText, so text set by the program may
                // hold other characters.
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]*")), edit));
            }
            // Connected after the constructor has set the template's text, so that first text
            // sends no EN_CHANGE.
            QObject::connect(edit, &QLineEdit::textChanged,
                             [this, id] { OnControlNotify(id, EN_CHANGE); });
            widget = edit;
            break;
        }
        case DialogControlTemplate::Kind::GroupBox:
            widget = new QGroupBox(ToQString(ct.text), m_pDialog);
            break;
        }
        const CRect r = DialogUnitsToPixels(*m_pDialog, {ct.x, ct.y, ct.x + ct.cx, ct.y + ct.cy});
        int width = r.Width();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label with room for one line keeps its text on it: this desktop's font may be
            // wider than the one the layout was made for.
            const QFontMetrics metrics(label->font());
            // With a font 17 pixels high, a label 20 pixels high is below 34 and counts as one
            // line. It may then grow to the right past its template width, while its left edge
            // stays.
            if (r.Height() < 2 * metrics.height()) {
                label->setWordWrap(false);
                width = std::max(width, metrics.horizontalAdvance(label->text()) + 2);
            }
        }
        widget->setGeometry(r.left, r.top, width, r.Height());
        // Hiding a child explicitly keeps it hidden when the dialog itself is shown; the others
        // appear together with the dialog.
        widget->setVisible((ct.style & WS_VISIBLE) != 0);
        const bool tabStop = (ct.style & WS_TABSTOP) != 0;
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
        if (tabStop) {
            // Each tab stop is chained to the one before it, so Tab follows the order of the
            // template, whatever the ids are.
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, widget);
            }
            previous = widget;
        }
        // When controls share an id, the last one replaces the earlier ones in the map. Those stay
        // on the dialog as its children but can no longer be looked up.
        m_controls[id] = widget;
    }
}

void CDialog::OnControlNotify(int id, UINT code) {
    // A handler in the message table takes precedence over OnOK and OnCancel, and such a handler
    // must then end the dialog itself. Other ids and codes go straight to the table.
    if (id == IDOK && code == BN_CLICKED && !HasCommandHandler(IDOK)) {
        OnOK();
    } else if (id == IDCANCEL && code == BN_CLICKED && !HasCommandHandler(IDCANCEL)) {
        OnCancel();
    } else {
        DispatchCommand(static_cast<UINT>(id), code);
    }
}

int CDialog::DoModal() {
    if (CUiSeam* seam = AfxGetUiSeam()) {
        // An answer ends the call before any widget is built, so OnInitDialog and OnOK are not run
        // from here. An empty answer falls through to the real dialog.
        if (const std::optional<int> answer = seam->AnswerDialog(m_nTemplateId, *this)) {
            return *answer;
        }
    }
    // Must precede OnInitDialog, whose data exchange looks controls up in the map filled here.
    BuildFromTemplate();
    // True from OnInitDialog: the dialog starts on its first control with a tab stop; false: the
    // dialog has placed the focus itself.
    if (OnInitDialog()) {
        if (QWidget* first = FirstTabStop()) {
            first->setFocus();
        }
    }
    m_pDialog->setModal(true);
    const int code = m_pDialog->exec();
    // Undoes the mapping made in EndDialog. Rejected is 0, so a dialog ended with 0 also returns
    // IDCANCEL.
    const int result = code == QDialog::Rejected ? IDCANCEL : code;
    // The bound controls usually outlive the dialog, so they let go of their widgets before the
    // delete below destroys these as children of the dialog.
    for (CControl* control : m_boundControls) {
        control->AttachControl(nullptr);
    }
    m_boundControls.clear();
    m_controls.clear();
    delete m_pDialog;
    m_pDialog = nullptr;
    Attach(nullptr);
    return result;
}

bool CDialog::OnInitDialog() {
    // This pass runs DoDataExchange, which is where DDX_Control binds members. An override should
    // call this base version before it uses them.
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange* /*dx*/) {}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    // The result is constant, so OnOK goes on to EndDialog after the exchange. A dialog that wants
    // to stay open on bad input has to decide that in its own OnOK.
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    // Null before DoModal has built the dialog, after it has cleaned up, and while a seam answers;
    // the call then has no effect.
    if (m_pDialog != nullptr) {
        m_pDialog->QDialog::done(result == IDCANCEL ? QDialog::Rejected : result);
    }
}

QWidget* CDialog::FirstTabStop() const {
    const auto& dialogs = AfxGetResources().dialogs;
    const auto found = dialogs.find(m_nTemplateId);
    if (found == dialogs.end()) {
        return nullptr;
    }
    // Searches the template rather than m_controls, since the map is sorted by id and not by
    // layout order.
    for (const DialogControlTemplate& control : found->second.controls) {
        if (control.style & WS_TABSTOP) {
            return GetDlgItemWidget(control.id);
        }
    }
    return nullptr;
}

QWidget* CDialog::GetDlgItemWidget(int id) const {
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

void DDX_Control(CDataExchange* dx, int id, CControl& control) {
    // An id that is not in the dialog attaches null.
    control.AttachControl(dx->m_pDlgWnd->GetDlgItemWidget(id));
    // The list keeps a plain pointer, so the control must live until DoModal returns. Binding on
    // both the load and the save pass lists it twice until DoModal clears the list.
    dx->m_pDlgWnd->m_boundControls.push_back(&control);
}
