// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "MainWindow.h"

#include "AboutDialog.h"
#include "ClipboardImage.h"
#include "CommandIcons.h"
#include "FileIdentity.h"
#include "FileWatch.h"
#include "FolderText.h"
#include "ImageView.h"
#include "NeighbourFiles.h"
#include "NoticeBar.h"
#include "PathString.h"
#include "PictureFormat.h"
#include "PrintLayout.h"
#include "ProgramTitle.h"
#include "Prompts.h"
#include "RecentFiles.h"
#include "ShortcutsDialog.h"
#include "SplitDialog.h"
#include "StatusBar.h"
#include "TrashFile.h"
#include "ViewGeometry.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <tuple>

namespace fs = std::filesystem;

namespace {

const QString kOpenFolderKey = QStringLiteral("File Dialogs/OpenFolder");
const QString kSplitFolderKey = QStringLiteral("Split/Folder");
const QString kGeometryKey = QStringLiteral("Window/Geometry");
const QString kStateKey = QStringLiteral("Window/State");

// The local files among what is dragged or dropped, in order.
std::vector<fs::path> LocalFiles(const QMimeData* data) {
    std::vector<fs::path> files;
    for (const QUrl& url : data != nullptr ? data->urls() : QList<QUrl>()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            files.push_back(PathFromQString(url.toLocalFile()));
        }
    }
    return files;
}

// In the units GNOME's file manager shows, so that the two agree: SI ones, a kB being 1000 bytes,
// with one decimal.
QString FileSizeText(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

fs::path SettingsPath(const QString& key) {
    return PathFromQString(QSettings().value(key).toString());
}

FileRequest BitmapRequest(bool open, const fs::path& folder) {
    FileRequest request{open,
                        QStringFromPath(folder),
                        QStringLiteral(".bmp"),
                        QStringLiteral("bmp"),
                        {MainWindow::tr("Bitmap Files") + QStringLiteral(" (*.bmp *.BMP)")}};
    if (!open) {
        request.filters.append(MainWindow::tr("PNG image") + QStringLiteral(" (*.png)"));
    }
    return request;
}

} // namespace

MainWindow::MainWindow(Prompts& prompts)
    : m_prompts(prompts), m_view(new ImageView(m_document, this)),
      m_toolBar(new QToolBar(tr("Toggle ToolBar"), this)), m_fileWatch(new FileWatch(this)) {
    auto* centre = new QWidget(this);
    m_notice = new NoticeBar(centre);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_notice);
    layout->addWidget(m_view, 1);
    setCentralWidget(centre);
    setAcceptDrops(true);
    // Relative on purpose: the icon of the folder the program was started from, if it has one.
    QIcon icon(QStringLiteral("res/Tavrio.ico"));
    if (icon.availableSizes().isEmpty()) {
        icon = QIcon::fromTheme(QGuiApplication::desktopFileName(),
                                QIcon(QStringLiteral(":/Tavrio.ico")));
    }
    setWindowIcon(icon);

    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    makeStatusBar();
    makeCommands();

    // The title gives the picture's size, which a quarter turn swaps.
    connect(&m_document, &ImageDocument::imageReplaced, this, &MainWindow::showTitle);
    connect(&m_document, &ImageDocument::imageEdited, this, &MainWindow::showTitle);
    connect(&m_document, &ImageDocument::fileChanged, this, &MainWindow::showTitle);
    connect(&m_document, &ImageDocument::fileChanged, this, &MainWindow::updateActions);
    // The end of the desktop's session asks about an edited picture as closing the window does.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (session.allowsInteraction()) {
            if (!saveModifiedImage()) {
                session.cancel();
            }
            session.release();
        }
    });
    connect(&m_document, &ImageDocument::modifiedChanged, this, &MainWindow::setWindowModified);
    QUndoStack& history = m_document.history();
    for (const auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged}) {
        connect(&history, changed, this, &MainWindow::updateActions);
    }
    for (const auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged}) {
        connect(&history, changed, this, &MainWindow::updateActions);
    }
    connect(&m_document, &ImageDocument::imageReplaced, this,
            [this] { m_statusBar->setWanted(m_transparencyPane, m_document.image().hasAlpha()); });
    connect(&m_document, &ImageDocument::imageReplaced, this, &MainWindow::updateActions);
    connect(&m_document, &ImageDocument::failed, this, &MainWindow::showMessage);
    connect(&m_document, &ImageDocument::refused, this,
            [this](const QString& message, const QString& detail) {
                const QString text = message.simplified();
                m_notice->showNotice(detail.isEmpty() ? text : tr("%1 (%2)").arg(text, detail));
            });
    connect(&m_document, &ImageDocument::imageReplaced, m_notice, &QWidget::hide);
    const auto watchFile = [this] {
        m_fileWatch->watch(m_document.imagePath(), m_document.fileIdentity());
    };
    connect(&m_document, &ImageDocument::imageReplaced, this, watchFile);
    connect(&m_document, &ImageDocument::fileChanged, this, watchFile);
    connect(m_fileWatch, &FileWatch::changed, this, &MainWindow::takeChangeOnDisk);
    connect(m_fileWatch, &FileWatch::removed, this, [this] {
        m_notice->showNotice(tr("%1 has gone from its folder; the picture is still shown.")
                                 .arg(QStringFromPath(m_document.imagePath().filename())));
    });
    connect(&m_document, &ImageDocument::imageReplaced, this, &MainWindow::showPlace);
    connect(&m_document, &ImageDocument::fileChanged, this, &MainWindow::showPlace);
    connect(m_view, &ImageView::zoomChanged, this, &MainWindow::showZoom);
    connect(m_view, &ImageView::zoomChanged, this, &MainWindow::updateActions);
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &MainWindow::updateActions);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MainWindow::updateActions);

    // A desktop program first opens at a size that suits the screen: two thirds of it, centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size(area.width() * 2 / 3, area.height() * 2 / 3);
        setGeometry(QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                                  (area.height() - size.height()) / 2),
                          size));
    }
    restoreWindowState();
    showRecentFiles();
    updateActions();
    showTitle();
    showZoom();
}

void MainWindow::makeCommands() {
    std::map<std::pair<const char*, const char*>, QMenu*> menus;
    for (const CommandRow& row : CommandTable()) {
        auto* action = new QAction(CommandText(row.text), this);
        m_actions[row.command] = action;
        addAction(action); // its keys work with the menu bar hidden too
        action->setCheckable((row.flags & kCheckable) != 0);
        // Shown in menus as the desktop's style says (Qt::AA_DontShowIconsInMenus).
        action->setIcon(CommandIcon(row.icon, row.picture));
        connect(action, &QAction::triggered, this, [this, &row] { row.run(*this); });
        if (row.flags & kKeysNotShown) {
            for (const QKeySequence& key : row.keys) {
                connect(new QShortcut(key, this), &QShortcut::activated, action, &QAction::trigger);
            }
        } else {
            action->setShortcuts(row.keys);
        }
        if (row.menu == nullptr) {
            continue; // keys only
        }
        connect(action, &QAction::hovered, this,
                [this, prompt = CommandText(row.prompt)] { setMessage(prompt); });
        QMenu*& menu = menus[{row.menu, nullptr}];
        if (menu == nullptr) {
            menu = menuBar()->addMenu(CommandText(row.menu));
            connect(menu, &QMenu::aboutToHide, this, [this] { setMessage(tr("Ready")); });
        }
        QMenu* parent = menu;
        bool separated = false;
        if (row.submenu != nullptr) {
            QMenu*& submenu = menus[{row.menu, row.submenu}];
            if (submenu == nullptr) {
                // The separator of a submenu's first item goes before the submenu.
                if (row.flags & kSeparatorBefore) {
                    menu->addSeparator();
                }
                separated = true;
                submenu = menu->addMenu(CommandText(row.submenu));
            }
            parent = submenu;
        }
        if ((row.flags & kSeparatorBefore) && !separated) {
            parent->addSeparator();
        }
        parent->addAction(action);
        if (row.command == Command::ClearRecentFiles) {
            connect(parent, &QMenu::aboutToShow, this, &MainWindow::showRecentFiles);
        }
        if (row.tooltip == nullptr) {
            continue;
        }
        if (row.flags & kToolbarSeparatorBefore) {
            m_toolBar->addSeparator();
        }
        action->setToolTip(CommandText(row.tooltip));
        m_toolBar->addAction(action);
        QWidget* button = m_toolBar->widgetForAction(action);
        button->setAccessibleName(action->toolTip());
        button->installEventFilter(this); // the idle prompt again when the pointer leaves
    }
}

void MainWindow::makeStatusBar() {
    QStringList messages{tr("Ready")};
    for (const CommandRow& row : CommandTable()) {
        if (row.menu != nullptr) {
            messages.append(CommandText(row.prompt));
        }
    }
    m_statusBar = new StatusBar(messages, this);
    setStatusBar(m_statusBar);
    m_statusBar->setMessage(tr("Ready"));
    // Short of room, the lock lights give way first, the zoom last.
    enum Rank { kScrollLock, kNumLock, kCapsLock, kSize, kPlace, kTransparency, kZoom };
    m_transparencyPane = m_statusBar->addPane(QStringLiteral("transparency"),
                                              {tr("with transparency")}, kTransparency);
    m_transparencyPane->setText(tr("with transparency"));
    m_statusBar->setWanted(m_transparencyPane, false);
    m_placePane =
        m_statusBar->addPane(QStringLiteral("place"), {tr("%1 of %2").arg(9999).arg(9999)}, kPlace);
    m_sizePane = m_statusBar->addPane(QStringLiteral("size"),
                                      {FileSizeText(999), FileSizeText(999'999'999)}, kSize);
    m_zoomPane = m_statusBar->addPane(QStringLiteral("zoom"), {QStringLiteral("3200%")}, kZoom);
    const std::tuple<const char*, bool KeyLockState::*, Rank> locks[] = {
        {QT_TR_NOOP("CAP"), &KeyLockState::capsLock, kCapsLock},
        {QT_TR_NOOP("NUM"), &KeyLockState::numLock, kNumLock},
        {QT_TR_NOOP("SCRL"), &KeyLockState::scrollLock, kScrollLock}};
    for (const auto& [label, light, rank] : locks) {
        const QString text = tr(label);
        m_lockPanes[m_statusBar->addPane(QString::fromLatin1(label).toLower(), {text}, rank)] = {
            text, light};
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MainWindow::showKeyLocks);
    timer->start(250);
    showKeyLocks();
}

void MainWindow::setKeyLockReader(KeyLockReader reader) {
    m_readKeyLocks = std::move(reader);
    showKeyLocks();
}

void MainWindow::showKeyLocks() {
    const std::optional<KeyLockState> state = m_readKeyLocks();
    for (const auto& [pane, lock] : m_lockPanes) {
        const QString text = state && (*state).*lock.second ? lock.first : QString();
        if (pane->text() != text) {
            pane->setText(text);
        }
    }
}

void MainWindow::updateActions() {
    const bool image = m_document.hasImage();
    for (const CommandRow& row : CommandTable()) {
        if (row.flags & kNeedsImage) {
            action(row.command)->setEnabled(image);
        }
    }
    for (const Command browsing : {Command::NextFile, Command::PreviousFile}) {
        action(browsing)->setEnabled(!m_document.browsePath().empty());
    }
    action(Command::MoveToTrash)->setEnabled(!m_document.imagePath().empty());
    // Undo and Redo say what they would do.
    const QUndoStack& history = m_document.history();
    action(Command::Undo)->setEnabled(image && history.canUndo());
    action(Command::Redo)->setEnabled(image && history.canRedo());
    action(Command::Undo)
        ->setText(history.canUndo() ? tr("&Undo %1").arg(history.undoText())
                                    : CommandText(TableRow(Command::Undo).text));
    action(Command::Redo)
        ->setText(history.canRedo() ? tr("&Redo %1").arg(history.redoText())
                                    : CommandText(TableRow(Command::Redo).text));
    action(Command::Paste)->setEnabled(ClipboardHasImage());
    action(Command::Toolbar)->setChecked(m_toolBar->isVisibleTo(this));
    action(Command::StatusBar)->setChecked(statusBar()->isVisibleTo(this));
    action(Command::FitToWindow)->setChecked(m_view->isFitToWindow());
    action(Command::FullScreen)->setChecked(m_fullScreen);
}

// The title's "[*]" is Qt's mark of an edited document, right after the file's name; a name's
// own is written twice.
void MainWindow::showTitle() {
    const auto escaped = [](QString text) {
        return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    };
    const QString title =
        m_document.hasImage()
            ? escaped(m_document.name()) + QStringLiteral("[*]") + escaped(m_document.description())
            : escaped(m_document.title());
    setWindowTitle(title + QStringLiteral(" - ") + ProgramTitle());
    setWindowModified(m_document.isModified());
}

void MainWindow::showZoom() {
    const QString text = m_document.hasImage() ? ZoomText(m_view->zoom()) : QString();
    if (m_zoomPane->text() != text) {
        m_zoomPane->setText(text);
    }
}

void MainWindow::setMessage(const QString& text) {
    m_statusBar->setMessage(text);
}

void MainWindow::showMessage(const QString& text, const QString& informative) {
    m_prompts.showMessage(m_view, text, informative);
}

void MainWindow::toggleBar(Command bar) {
    QWidget* widget = bar == Command::Toolbar ? static_cast<QWidget*>(m_toolBar) : statusBar();
    widget->setVisible(!widget->isVisibleTo(this));
    updateActions();
}

void MainWindow::toggleFullScreen() {
    if (m_fullScreen) {
        leaveFullScreen();
        return;
    }
    m_fullScreen = true;
    m_windowedState = windowState();
    m_windowedBars.clear();
    for (QWidget* bar : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(m_toolBar),
                         static_cast<QWidget*>(statusBar())}) {
        m_windowedBars.emplace_back(bar, bar->isVisibleTo(this));
        bar->hide();
    }
    m_view->setFullScreen(true);
    setWindowState(m_windowedState | Qt::WindowFullScreen);
    updateActions();
}

void MainWindow::leaveFullScreen() {
    if (!m_fullScreen) {
        return;
    }
    m_fullScreen = false;
    setWindowState(m_windowedState);
    m_view->setFullScreen(false);
    for (const auto& [bar, shown] : m_windowedBars) {
        bar->setVisible(shown);
    }
    updateActions();
}

// Open starts where the picture is, else where the user last opened one, else in Pictures.
fs::path MainWindow::openDialogFolder() const {
    if (!m_document.imagePath().empty()) {
        return FolderOfFile(m_document.imagePath());
    }
    if (const fs::path last = SettingsPath(kOpenFolderKey); IsFolder(last)) {
        return last;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return PathFromQString(!pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures
                                                                              : QDir::homePath());
}

void MainWindow::openFile() {
    const std::optional<fs::path> chosen =
        m_prompts.chooseFile(this, BitmapRequest(true, openDialogFolder()));
    if (!chosen || !saveModifiedImage()) {
        return;
    }
    QSettings().setValue(kOpenFolderKey, QStringFromPath(FolderOfFile(AbsolutePath(*chosen))));
    openRecorded(*chosen);
}

void MainWindow::openRecorded(const fs::path& path) {
    if (m_document.open(path, QStringFromPath(path.filename()))) {
        AddToRecentFiles(path);
        showRecentFiles();
    }
}

void MainWindow::showRecentFiles() {
    QAction* clear = action(Command::ClearRecentFiles);
    QMenu* menu = nullptr;
    for (QObject* owner : clear->associatedObjects()) {
        menu = menu != nullptr ? menu : qobject_cast<QMenu*>(owner);
    }
    qDeleteAll(m_recentItems);
    m_recentItems.clear();
    const QStringList files = RecentFiles();
    // However long the names, the menu takes at most two thirds of the screen's width.
    const QStringList items = RecentFileItems(files, menu->fontMetrics(),
                                              menu->screen()->availableGeometry().width() / 3);
    for (int i = 0; i < files.size(); ++i) {
        auto* item = new QAction(items[i], menu);
        connect(item, &QAction::triggered, this, [this, file = files[i]] { openRecent(file); });
        connect(item, &QAction::hovered, this,
                [this, file = files[i]] { m_statusBar->setPathMessage(EscapedText(file)); });
        m_recentItems.append(item);
    }
    if (!m_recentItems.isEmpty()) {
        m_recentItems.append(new QAction(menu));
        m_recentItems.back()->setSeparator(true);
    }
    menu->insertActions(clear, m_recentItems);
    clear->setEnabled(!files.isEmpty());
}

// A file that has gone since is taken off the list.
void MainWindow::openRecent(const QString& file) {
    const fs::path path = PathFromQString(file);
    std::error_code error;
    if (!fs::exists(path, error)) {
        RemoveFromRecentFiles(file);
        showRecentFiles();
        showMessage(tr("%1 is no longer there; it is taken off the recent files.")
                        .arg(EscapedText(QStringFromPath(path.filename()))),
                    EscapedText(file));
        return;
    }
    if (saveModifiedImage()) {
        openRecorded(path);
    }
}

void MainWindow::clearRecentFiles() {
    ClearRecentFiles();
    showRecentFiles();
}

// The dialog offers the picture's own name in its folder, and asks before a file is replaced.
bool MainWindow::saveBitmapAs() {
    if (!m_document.hasImage()) {
        return false;
    }
    FileRequest request = BitmapRequest(false, FolderOfFile(m_document.imagePath()));
    request.name = m_document.imagePath().empty()
                       ? m_document.name() + QStringLiteral(".bmp")
                       : QStringFromPath(m_document.imagePath().filename());
    const std::optional<fs::path> chosen = m_prompts.chooseFile(this, request);
    if (!chosen) {
        return false;
    }
    if (!FormatForName(chosen->filename().string())) {
        showMessage(
            tr("%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending "
               "in .png")
                .arg(QStringFromPath(chosen->filename()), QStringFromPath(chosen->extension())));
        return false;
    }
    // Replacing what another program wrote since is asked about as such.
    const QString question =
        ReplacesChangedFile(*chosen, m_document.imagePath(), m_document.fileIdentity())
            ? tr("%1 was changed by another program since it was opened. Replace it anyway?")
            : tr("%1 already exists.\nDo you want to replace it?");
    std::error_code error;
    if (fs::exists(*chosen, error) &&
        m_prompts.askQuestion(this, question.arg(QStringFromPath(chosen->filename()))) !=
            QMessageBox::Yes) {
        return false;
    }
    return m_document.save(*chosen);
}

bool MainWindow::saveModifiedImage() {
    if (!m_document.hasImage() || !m_document.isModified()) {
        return true;
    }
    const QString name = m_document.imagePath().empty()
                             ? m_document.name()
                             : QStringFromPath(m_document.imagePath().filename());
    switch (m_prompts.askToSaveChanges(this, tr("Save the changes to %1?").arg(name))) {
    case QMessageBox::Save:
        return saveBitmapAs();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::takeChangeOnDisk() {
    const QString name = QStringFromPath(m_document.imagePath().filename());
    if (m_document.isModified()) {
        m_notice->showNotice(
            tr("%1 was changed on disk by another program; the edited picture is still shown.")
                .arg(name));
        return;
    }
    std::string refusal;
    if (!m_document.reload(refusal)) {
        m_notice->showNotice(
            tr("%1 (%2)").arg(tr("%1 was changed on disk and cannot be read now; the picture is "
                                 "still shown.")
                                  .arg(name),
                              QString::fromStdString(refusal)));
    }
}

void MainWindow::openNeighbour(bool forward) {
    if (m_document.browsePath().empty()) {
        return;
    }
    fs::path next = NeighbourInList(m_browseList, m_document.browsePath(), forward);
    if (next.empty()) {
        next = NeighbourFile(m_document.browsePath(), forward);
    }
    if (next.empty() || !saveModifiedImage()) {
        return;
    }
    m_document.setBrowsePath(next);
    m_document.open(next, QStringFromPath(next.filename()), ImageDocument::Telling::Refused);
}

// What Next would show from the browse position from once gone has gone: from the command
// line's list while from is in it, else from the folder. gone leaves the list.
fs::path MainWindow::takeFromBrowsing(const fs::path& gone, const fs::path& from) {
    if (std::find(m_browseList.begin(), m_browseList.end(), from) == m_browseList.end()) {
        return NeighbourFile(from, true);
    }
    fs::path next = NeighbourInList(m_browseList, from, true);
    if (next == gone) {
        next = NeighbourInList(m_browseList, gone, true);
    }
    std::erase(m_browseList, gone);
    return next == gone ? fs::path() : next;
}

// The file shown when the command was given, whatever name an edited picture is saved under
// when asked.
void MainWindow::moveToTrash() {
    const fs::path file = m_document.imagePath();
    const fs::path from = m_document.browsePath();
    if (file.empty() || !saveModifiedImage()) {
        return;
    }
    const QString name = QStringFromPath(file.filename());
    if (!m_prompts.askToMoveToTrash(this, tr("Move %1 to the trash?").arg(name))) {
        return;
    }
    std::string failure;
    switch (MoveToTrash(file, failure)) {
    case TrashOutcome::Moved:
        break;
    case TrashOutcome::Gone:
        showMessage(tr("%1 has gone from its folder; nothing was moved to the trash.").arg(name));
        return;
    case TrashOutcome::Failed:
        showMessage(tr("%1 could not be moved to the trash; it stays where it is.").arg(name),
                    QString::fromStdString(failure));
        return;
    }
    // Closed first: should the next file be refused, the note about it stays, and Next goes on
    // from it.
    m_document.close();
    const fs::path next = takeFromBrowsing(file, from);
    if (!next.empty()) {
        m_document.setBrowsePath(next);
        updateActions();
        m_document.open(next, QStringFromPath(next.filename()), ImageDocument::Telling::Refused);
    }
}

// The picture's place among the files Next and Previous walk, and its file's size.
void MainWindow::showPlace() {
    const fs::path& file = m_document.imagePath();
    std::vector<fs::path> files = m_browseList;
    if (std::find(files.begin(), files.end(), file) == files.end()) {
        files = BmpFilesOf(file.parent_path());
    }
    const auto at = std::find(files.begin(), files.end(), file);
    m_placePane->setText(file.empty() || at == files.end()
                             ? QString()
                             : tr("%1 of %2").arg(at - files.begin() + 1).arg(files.size()));
    std::error_code error;
    const std::uintmax_t size = file.empty() ? 0 : fs::file_size(file, error);
    m_sizePane->setText(file.empty() || error ? QString()
                                              : FileSizeText(static_cast<qint64>(size)));
}

void MainWindow::showShortcuts() {
    ShortcutsDialog dialog(CommandShortcuts(), this);
    m_prompts.runDialog(dialog);
}

void MainWindow::printImage() {
    if (!m_document.hasImage()) {
        return;
    }
    const BmpImage& image = m_document.image();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_document.name());
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
    if (!m_prompts.askToPrint(this, printer)) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        showMessage(tr("%1 could not be printed.").arg(m_document.name()));
        return;
    }
    // The painter's origin is the printable area's corner.
    const QRectF area(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(PrintedRect(QSize(image.width(), image.height()), PixelsPerInch(image), area,
                                  printer.resolution()),
                      QImageOf(image));
    painter.end();
}

void MainWindow::copyImage() {
    if (m_document.hasImage()) {
        QGuiApplication::clipboard()->setMimeData(ClipboardDataOf(m_document.image()).release());
    }
}

void MainWindow::pasteImage() {
    QString refusal;
    BmpImage pasted = PastedImage(refusal);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
    } else if (pasted.hasImage() && saveModifiedImage()) {
        m_document.adopt(std::move(pasted), tr("Pasted"));
    }
}

// With no image there is nothing to cut: nothing is asked and nothing written. A split that
// could not write every tile says so once at the end, after the progress display has gone; one
// the user stopped says nothing more.
void MainWindow::splitImage() {
    if (!m_document.hasImage()) {
        return;
    }
    const BmpImage& image = m_document.image();
    const std::int32_t largest = LargestSide(image.width(), image.height());
    if (largest < kSmallestSide) {
        showMessage(tr("The picture is %1 x %2 pixels: only a picture at least 2 pixels wide "
                       "and high can be split.")
                        .arg(image.width())
                        .arg(image.height()));
        return;
    }
    // First the folder last chosen there, while it exists, else the picture's own.
    const fs::path chosen = SettingsPath(kSplitFolderKey);
    SplitDialog dialog(largest, IsFolder(chosen) ? chosen : FolderOfFile(m_document.imagePath()),
                       m_prompts, this);
    if (m_prompts.runDialog(dialog) != QDialog::Accepted) {
        return;
    }
    if (dialog.isFolderChosen()) {
        QSettings().setValue(kSplitFolderKey, QStringFromPath(dialog.folder()));
    }
    const std::int32_t side = dialog.side();
    const std::unique_ptr<Progress> progress =
        m_prompts.showProgress(this, tr("Writing the tiles"), std::int64_t{side} * side);
    const SplitResult result =
        m_document.split(side, dialog.folder(), [&progress](const SplitResult& sofar) {
            // The count of all tiles picks the plural form: at most 1000 x 1000 of them.
            QString text = tr("%1 of %n tiles written", nullptr, static_cast<int>(sofar.total))
                               .arg(sofar.written);
            if (sofar.failed > 0) {
                text += tr(", %1 failed").arg(sofar.failed);
            }
            return progress->step(sofar.written + sofar.failed, text);
        });
    progress->close();
    if (!result.stopped && result.failed > 0) {
        showMessage(tr("%1 of %n tiles could not be written to %2.", nullptr,
                       static_cast<int>(result.total))
                        .arg(result.failed)
                        .arg(QStringFromPath(dialog.folder())));
    }
}

void MainWindow::about() {
    AboutDialog dialog(this);
    m_prompts.runDialog(dialog);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!saveModifiedImage()) {
        event->ignore();
        return;
    }
    leaveFullScreen(); // the window's own size and place are kept
    QSettings settings;
    settings.setValue(kGeometryKey, QString::fromLatin1(saveGeometry().toBase64()));
    settings.setValue(kStateKey, QString::fromLatin1(saveState().toBase64()));
    QMainWindow::closeEvent(event);
}

// Qt's own restore: it keeps the window on a screen that is still there.
void MainWindow::restoreWindowState() {
    const QSettings settings;
    const auto read = [&settings](const QString& key) {
        return QByteArray::fromBase64(settings.value(key).toString().toLatin1());
    };
    if (const QByteArray geometry = read(kGeometryKey); !geometry.isEmpty()) {
        restoreGeometry(geometry);
    }
    if (const QByteArray state = read(kStateKey); !state.isEmpty()) {
        restoreState(state);
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (LocalFiles(event->mimeData()).empty()) {
        event->ignore(); // the pointer shows that this cannot be dropped here
    } else {
        event->acceptProposedAction();
    }
}

// Local files dropped on the window: the first opens as File, Open would open it.
void MainWindow::dropEvent(QDropEvent* event) {
    const std::vector<fs::path> files = LocalFiles(event->mimeData());
    if (files.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (saveModifiedImage()) {
        openRecorded(files.front());
    }
}

// Under X11 a keypad key reaches the shortcuts without its Qt::KeypadModifier, so that those of
// keypad + and - alone match none; the key press comes here then.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::KeypadModifier) {
        const QKeySequence pressed(event->keyCombination());
        for (const auto& [command, action] : m_actions) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                action->trigger();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

// The desktop switched its icon theme: each command takes the new theme's icon, or its picture.
void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ThemeChange) {
        for (const CommandRow& row : CommandTable()) {
            action(row.command)->setIcon(CommandIcon(row.icon, row.picture));
        }
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave) {
        setMessage(tr("Ready"));
    }
    return QMainWindow::eventFilter(watched, event);
}
