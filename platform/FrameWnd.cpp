// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FrameWnd.h"

#include "ControlBars.h"
#include "Document.h"
#include "QtText.h"
#include "ResourceTypes.h"
#include "View.h"
#include "WinApp.h"

#include <QAction>
#include <QByteArray>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <functional>

// Builds the top-level window on a QMainWindow and steers commands through it. LoadFrame has to
// come first: it attaches the Qt window, fills menus and shortcuts from the resource tables, lets
// OnCreate make the view and then restores the saved layout. Menu items and shortcuts both end in
// OnCmdMsg, while UpdateCmdUI asks the same targets in the same order for the state of the items
// BuildMenu recorded. The view is owned here and leads to the document; control bars are only
// registered by id. An event filter feeds drops and the window's close back into the frame.
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_COMMAND(ID_VIEW_TOOLBAR, OnBarCheckToolbar)
ON_COMMAND(ID_VIEW_STATUS_BAR, OnBarCheckStatusBar)
END_MESSAGE_MAP()

namespace {

// The local files among what is dragged or dropped, in order.
std::vector<std::wstring> LocalFiles(const QMimeData* data) {
    std::vector<std::wstring> files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        // A URL can count as local and still have no path; such an entry is left out, so callers
        // get no empty names.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            files.push_back(FromQString(url.toLocalFile()));
        }
    }
    return files;
}

const wchar_t kWindowSection[] = L"Window";

} // namespace

// What the frame's Qt window tells the frame: files dragged over it and dropped, and its close.
class FrameEvents : public QObject {
public:
    // Owned by the window it watches.
    FrameEvents(CFrameWnd* frame, QObject* window) : QObject(window), m_frame(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (LocalFiles(drag->mimeData()).empty()) {
                drag->ignore(); // the pointer shows that this cannot be dropped here
            } else {
                drag->acceptProposedAction();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<std::wstring> files = LocalFiles(drop->mimeData());
            if (files.empty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            m_frame->OnDropFiles(files);
            return true;
        }
        case QEvent::Close:
            // The filter sees the close before the window acts on it, so size and docking are read
            // while the window is still up. The event then goes on, and the window closes as
            // usual.
            m_frame->SaveWindowState();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CFrameWnd* m_frame;
};

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // The view goes first, while its widget is still alive. The window owns that widget as its
    // central widget, so the other order would destroy the view after its widget was gone.
    m_pActiveView.reset();
    delete GetSafeHwnd(); // the Qt window and every widget in it
}

QMainWindow* CFrameWnd::GetMainWindow() const {
    // The cast is unchecked; it holds because LoadFrame attaches a QMainWindow and nothing else.
    return static_cast<QMainWindow*>(GetSafeHwnd());
}

// An override may change the position and size in cs, which LoadFrame then applies. Returning
// false ends LoadFrame before a Qt window exists.
bool CFrameWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) {
    return true;
}

bool CFrameWnd::LoadFrame(UINT resourceId, CCreateContext* context) {
    m_nResourceId = resourceId;
    if (context != nullptr) {
        m_context = *context;
    }
    // A desktop program first opens at a size that suits the screen: two thirds of it, centred.
    CREATESTRUCT cs;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out panels and docks. For an area of 1920 x 1040 at (0, 40),
        // the window is 1280 x 693 and its corner is at (320, 213): 40 + (1040 - 693) / 2, in
        // whole numbers.
        const QRect area = screen->availableGeometry();
        cs.cx = area.width() * 2 / 3;
        cs.cy = area.height() * 2 / 3;
        cs.x = area.x() + (area.width() - cs.cx) / 2;
        cs.y = area.y() + (area.height() - cs.cy) / 2;
    }
    if (!PreCreateWindow(cs)) {
        return false;
    }
    auto* window = new QMainWindow;
    Attach(window);
    window->setGeometry(cs.x, cs.y, cs.cx, cs.cy);

    const std::wstring templateString = AfxLoadString(resourceId);
    // The title is the text before the first line break; without one, find gives npos and the
    // whole string is taken.
    m_strWindowTitle = templateString.substr(0, templateString.find(L'\n'));
    const auto& icons = AfxGetResources().icons;
    if (const auto icon = icons.find(resourceId); icon != icons.end()) {
        SendMessage(WM_SETICON, ICON_BIG,
                    reinterpret_cast<std::uintptr_t>(
                        AfxIconFromIcoData(icon->second.data(), icon->second.size())));
    }
    BuildMenu(resourceId);
    BuildAccelerators(resourceId);
    // On failure the window stays attached, and the destructor deletes it.
    if (OnCreate(&cs) == -1) {
        return false;
    }
    window->installEventFilter(new FrameEvents(this, window));
    // Bars that an OnCreate override adds exist only from here on. Qt's restoreState places the
    // bars it finds by object name, so an earlier restore would pass them over.
    RestoreWindowState();
    // After the restore, so that the check marks of the bar toggles match the bars' restored
    // visibility.
    UpdateCmdUI();
    OnUpdateFrameTitle();
    return true;
}

int CFrameWnd::OnCreate(CREATESTRUCT* /*cs*/) {
    // Without a view class the frame is still valid; it just has no view and no document.
    if (m_context.m_pNewViewClass == nullptr) {
        return 0;
    }
    // Holds the new object until it proves to be a view; anything else is deleted on the way out.
    std::unique_ptr<CCmdTarget> object(m_context.m_pNewViewClass->CreateObject());
    auto* view = dynamic_cast<CView*>(object.get());
    if (view == nullptr) {
        return -1;
    }
    // Ownership moves to m_pActiveView. Without the release, both pointers would delete the same
    // object.
    object.release();
    m_pActiveView.reset(view);
    if (!view->Create(this, m_context.m_pCurrentDoc)) {
        return -1;
    }
    // The Qt window takes ownership of the view's widget here.
    GetMainWindow()->setCentralWidget(view->GetSafeHwnd());
    return 0;
}

void CFrameWnd::InitialUpdateFrame(CDocument* /*document*/) {
    if (m_pActiveView) {
        m_pActiveView->OnInitialUpdate();
    }
    // Rebuilt once more, so that a title the document received after LoadFrame is shown.
    OnUpdateFrameTitle();
}

bool CFrameWnd::OnCmdMsg(UINT nID) {
    CWinApp* app = AfxGetApp();
    // Keep this order the same as in UpdateCmdUI; otherwise one target could decide an item's
    // state and another carry out its command. Without a view the first two entries are null.
    return RouteCommand(nID, {m_pActiveView.get(), GetActiveDocument(), this, app});
}

CDocument* CFrameWnd::GetActiveDocument() const {
    // The document comes from the view, not from the creation context, so there is none until the
    // view exists.
    return m_pActiveView ? m_pActiveView->GetDocumentBase() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle() {
    const CDocument* document = GetActiveDocument();
    // A document titled "a.bmp" in a frame titled "Paint" gives "a.bmp - Paint"; with no document
    // or an empty title the caption is "Paint" alone.
    if (document != nullptr && !document->GetTitle().empty()) {
        SetWindowText(document->GetTitle() + L" - " + m_strWindowTitle);
    } else {
        SetWindowText(m_strWindowTitle);
    }
}

void CFrameWnd::BuildMenu(UINT resourceId) {
    const auto& menus = AfxGetResources().menus;
    const auto found = menus.find(resourceId);
    if (found == menus.end()) {
        return;
    }
    QMenuBar* bar = GetMainWindow()->menuBar();
    // Items become actions that route their command; submenus nest.
    std::function<void(QMenu*, const MenuItemTemplate&)> fill = [&](QMenu* menu,
                                                                    const MenuItemTemplate& item) {
        for (const MenuItemTemplate& child : item.children) {
            switch (child.kind) {
            case MenuItemTemplate::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuItemTemplate::Kind::Popup:
                // The function calls itself for a submenu, to whatever depth the template nests.
                fill(menu->addMenu(ToQString(child.text)), child);
                break;
            case MenuItemTemplate::Kind::Item: {
                QAction* action = menu->addAction(ToQString(child.text));
                const UINT id = child.id;
                action->setData(id);
                // The id is captured by value because the connection outlives this loop.
                QObject::connect(action, &QAction::triggered, [this, id] { OnCmdMsg(id); });
                ConnectPrompt(action, id);
                // UpdateCmdUI walks this map. It keeps one action for an id, the last one added.
                m_itemActions[id] = action;
                break;
            }
            }
        }
        // States are refreshed just before a menu opens, so they need not be kept current while it
        // is closed.
        QObject::connect(menu, &QMenu::aboutToShow, [this] { UpdateCmdUI(); });
        // Takes away the prompt that the last hovered item left in the status bar.
        QObject::connect(menu, &QMenu::aboutToHide, [this] { SetIdleMessage(); });
    };
    // The template found is the menu bar itself; its children are the top-level menus.
    for (const MenuItemTemplate& popup : found->second.children) {
        fill(bar->addMenu(ToQString(popup.text)), popup);
    }
}

void CFrameWnd::BuildAccelerators(UINT resourceId) {
    const auto& tables = AfxGetResources().accelerators;
    const auto found = tables.find(resourceId);
    if (found == tables.end()) {
        return;
    }
    for (const AcceleratorEntry& entry : found->second) {
        // Only the three modifier flags are read; FVIRTKEY and FNOINVERT change nothing here. An
        // entry with flags 0x09 (FCONTROL and FVIRTKEY) and key 0x5A becomes Ctrl+Z.
        Qt::KeyboardModifiers modifiers;
        if (entry.flags & FCONTROL) {
            modifiers |= Qt::ControlModifier;
        }
        if (entry.flags & FSHIFT) {
            modifiers |= Qt::ShiftModifier;
        }
        if (entry.flags & FALT) {
            modifiers |= Qt::AltModifier;
        }
        // Virtual keys of letters and digits are their upper-case characters, as Qt's keys are.
        std::vector<QKeyCombination> keys;
        switch (entry.key) {
        case VK_ADD:
            // The keypad modifier tells this key from the plus on the main keyboard.
            keys = {QKeyCombination(modifiers | Qt::KeypadModifier, Qt::Key_Plus)};
            break;
        case VK_SUBTRACT:
            keys = {QKeyCombination(modifiers | Qt::KeypadModifier, Qt::Key_Minus)};
            break;
        case VK_OEM_PLUS: // with Shift or without: keyboards differ in which one gives "+"
            keys = {QKeyCombination(modifiers, Qt::Key_Plus),
                    QKeyCombination(modifiers, Qt::Key_Equal)};
            break;
        case VK_OEM_MINUS:
            keys = {QKeyCombination(modifiers, Qt::Key_Minus)};
            break;
        case VK_BACK:
            keys = {QKeyCombination(modifiers, Qt::Key_Backspace)};
            break;
        case VK_HOME:
            keys = {QKeyCombination(modifiers, Qt::Key_Home)};
            break;
        case VK_END:
            keys = {QKeyCombination(modifiers, Qt::Key_End)};
            break;
        default:
            // Works for keys whose code is the same in Qt, which includes VK_SPACE. Others need a
            // case above: VK_HOME, 0x24, would otherwise become Qt's dollar key.
            keys = {QKeyCombination(modifiers, static_cast<Qt::Key>(entry.key))};
            break;
        }
        const UINT id = entry.command;
        for (const QKeyCombination& key : keys) {
            // The window owns the shortcut. An entry with two key combinations gets two shortcuts
            // for one command.
            auto* shortcut = new QShortcut(QKeySequence(key), GetMainWindow());
            QObject::connect(shortcut, &QShortcut::activated, [this, id] { OnCmdMsg(id); });
        }
    }
}

void CFrameWnd::ConnectPrompt(QAction* action, UINT nID) {
    // The connection keeps a plain pointer to the frame, so the action must not outlive it.
    QObject::connect(action, &QAction::hovered, [this, nID] { SetMessageText(GetPrompt(nID)); });
}

std::wstring CFrameWnd::GetPrompt(UINT nID) {
    const std::wstring text = AfxLoadString(nID);
    // For "Opens a picture\nOpen" this gives "Opens a picture". Text without a line break is
    // returned whole, and an unknown id gives an empty prompt.
    return text.substr(0, text.find(L'\n'));
}

std::wstring CFrameWnd::GetTooltip(UINT nID) {
    const std::wstring text = AfxLoadString(nID);
    const std::size_t lineBreak = text.find(L'\n');
    // The check is needed because npos + 1 wraps to 0, which would return the whole prompt as the
    // tooltip.
    return lineBreak == std::wstring::npos ? std::wstring() : text.substr(lineBreak + 1);
}

void CFrameWnd::SetMessageText(const std::wstring& text) {
    // With no status bar registered the cast yields null and the text is dropped, so this may be
    // called before the bars exist.
    if (auto* statusBar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) {
        statusBar->SetPaneText(0, text);
    }
}

void CFrameWnd::SetIdleMessage() {
    SetMessageText(AfxLoadString(AFX_IDS_IDLEMESSAGE));
}

void CFrameWnd::EnableDocking(DWORD /*alignments*/) {
    GetMainWindow()->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
}

void CFrameWnd::DockControlBar(CControlBar* bar) {
    // Only tool bars are placed, always at the top; a null pointer or another kind of bar is
    // ignored.
    if (auto* toolBar = dynamic_cast<CToolBar*>(bar)) {
        GetMainWindow()->addToolBar(Qt::TopToolBarArea, toolBar->GetToolBar());
    }
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
    // The frame keeps a plain pointer and never deletes the bar, so the bar must stay alive while
    // the frame can look it up. A second bar with the same id replaces the first.
    m_controlBars[bar->GetDlgCtrlID()] = bar;
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    const auto found = m_controlBars.find(id);
    return found != m_controlBars.end() ? found->second : nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, bool show) {
    if (bar != nullptr) {
        bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
        // Brings the toggle's check mark into line with the bar.
        UpdateCmdUI();
    }
}

// The View toggles find their bars by their own command ids.
static_assert(ID_VIEW_TOOLBAR == AFX_IDW_TOOLBAR && ID_VIEW_STATUS_BAR == AFX_IDW_STATUS_BAR);

void CFrameWnd::OnBarCheck(UINT barId) {
    if (CControlBar* bar = GetControlBar(barId)) {
        // isVisibleTo asks whether the bar would show if the window did, so a hidden window does
        // not make a shown bar count as hidden.
        ShowControlBar(bar, !bar->GetSafeHwnd()->isVisibleTo(GetMainWindow()));
    }
}

void CFrameWnd::OnBarCheckToolbar() {
    OnBarCheck(ID_VIEW_TOOLBAR);
}
void CFrameWnd::OnBarCheckStatusBar() {
    OnBarCheck(ID_VIEW_STATUS_BAR);
}

bool CFrameWnd::OnUpdateCmdUI(UINT nID, CCmdUI& ui) {
    if (nID != ID_VIEW_TOOLBAR && nID != ID_VIEW_STATUS_BAR) {
        // Leaves the command to the next target in the order.
        return false;
    }
    const CControlBar* bar = GetControlBar(nID);
    // A bar that was never registered gives an unchecked item, which is still a checkable one.
    ui.SetCheck(bar != nullptr && bar->GetSafeHwnd()->isVisibleTo(GetMainWindow()));
    return true;
}

void CFrameWnd::UpdateCmdUI() {
    const std::initializer_list<CCmdTarget*> order = {m_pActiveView.get(), GetActiveDocument(),
                                                      this, AfxGetApp()};
    for (const auto& [id, action] : m_itemActions) {
        // A fresh object for each command, so that no state carries over from the item before.
        CCmdUI ui;
        for (CCmdTarget* target : order) {
            // The first target that answers decides; later ones are not asked. If none does, the
            // defaults of CCmdUI apply.
            if (target != nullptr && target->OnUpdateCmdUI(id, ui)) {
                break;
            }
        }
        action->setEnabled(ui.enabled);
        // No value means a plain item; false means a checkable item that is off.
        action->setCheckable(ui.checked.has_value());
        // Changing the check from code does not emit triggered, so this refresh cannot run the
        // command.
        action->setChecked(ui.checked.value_or(false));
    }
}

void CFrameWnd::DragAcceptFiles(bool accept) {
    GetMainWindow()->setAcceptDrops(accept);
}

void CFrameWnd::OnDropFiles(const std::vector<std::wstring>& /*files*/) {}

void CFrameWnd::SaveWindowState() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return;
    }
    QMainWindow* window = GetMainWindow();
    // Qt's data is binary while settings hold text. Base64 is plain ASCII, so it passes through
    // Latin-1 and wide strings unchanged.
    app->WriteProfileString(kWindowSection, L"Geometry",
                            FromQString(QString::fromLatin1(window->saveGeometry().toBase64())));
    app->WriteProfileString(kWindowSection, L"State",
                            FromQString(QString::fromLatin1(window->saveState().toBase64())));
}

void CFrameWnd::RestoreWindowState() {
    const CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return;
    }
    // Qt's own restore: it keeps the window on a screen that is still there.
    const auto read = [app](const wchar_t* entry) {
        return QByteArray::fromBase64(
            ToQString(app->GetProfileString(kWindowSection, entry)).toLatin1());
    };
    QMainWindow* window = GetMainWindow();
    // With nothing saved, the size and place that LoadFrame chose remain.
    if (const QByteArray geometry = read(L"Geometry"); !geometry.isEmpty()) {
        window->restoreGeometry(geometry);
    }
    if (const QByteArray state = read(L"State"); !state.isEmpty()) {
        window->restoreState(state);
    }
}

void CFrameWnd::Close() {
    if (GetSafeHwnd() != nullptr) {
        // Going through Qt's close event lets FrameEvents save the window state first.
        GetSafeHwnd()->close();
    }
}
