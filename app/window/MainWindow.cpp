// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "MainWindow.h"

#include "AboutDialog.h"
#include "ClipboardImage.h"
#include "CommandActions.h"
#include "CommandIcons.h"
#include "FileManager.h"
#include "FileWatch.h"
#include "FolderPath.h"
#include "FullScreen.h"
#include "ImageView.h"
#include "InspectorDock.h"
#include "KeyLockPanes.h"
#include "NoticeBar.h"
#include "PathString.h"
#include "PictureFormat.h"
#include "PixelPane.h"
#include "PrintImage.h"
#include "ProgramTitle.h"
#include "Prompts.h"
#include "RecentFiles.h"
#include "RecentFilesMenu.h"
#include "ShortcutsDialog.h"
#include "Slideshow.h"
#include "StatusBar.h"
#include "ThumbnailCache.h"
#include "ThumbnailStrip.h"
#include "TrashFile.h"
#include "ViewContextMenu.h"
#include "ViewGeometry.h"
#include "WindowState.h"
#include "ZoomBox.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace {

// Ties one ImageDocument to the widgets that show it. The constructor makes the widgets in an
// order the later ones depend on, then connectDocument hooks the document's signals to the title,
// status panes, notice bar, file watch, browsing position and thumbnail strip. Commands that would
// replace or drop the picture first call saveModifiedImage and go on only when it returns true.
// What they change comes back through signals rather than return values, and updateActions works
// out the commands' enabled and checked state afresh from the objects it reads, so it may be
// called at any time once the constructor has made them.
const QString kOpenFolderKey = QStringLiteral("File Dialogs/OpenFolder");
const QString kThumbnailsKey = QStringLiteral("View/Thumbnails");

// The local files among what is dragged or dropped, in order.
std::vector<fs::path> LocalFiles(const QMimeData* data) {
    std::vector<fs::path> files;
    // Null data counts as no URLs. A web address, or a file URL with an empty path, is skipped, so
    // the result may be empty though something was dragged.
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
    // 1500 bytes gives 1.5 kB, with the decimal sign of the user's locale.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// Open starts where the picture is, else where the user last opened one, else in Pictures.
fs::path OpenDialogFolder(const fs::path& picture) {
    if (!picture.empty()) {
        return FolderOfFile(picture);
    }
    // The remembered folder may have been removed or unmounted since it was stored, so it counts
    // only while it is still a folder. With nothing stored the path is empty and the search goes
    // on.
    if (const fs::path last = PathFromQString(QSettings().value(kOpenFolderKey).toString());
        IsFolder(last)) {
        return last;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The desktop may name a Pictures folder that does not exist; the home folder stands in then.
    return PathFromQString(!pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures
                                                                              : QDir::homePath());
}

} // namespace

// m_document is declared ahead of m_save, m_split and m_view, so it is already built when they are
// handed it. The body then goes from widgets to commands to connections, and only at the end
// restores the window's state and fills in what is shown.
MainWindow::MainWindow(Prompts& prompts)
    : m_prompts(prompts), m_save(m_document, prompts, this), m_split(m_document, prompts, this),
      m_view(new ImageView(m_document, this)), m_toolBar(new QToolBar(tr("Toggle ToolBar"), this)),
      m_fileWatch(new FileWatch(this)), m_fileManager(new FileManager(this)) {
    auto* centre = new QWidget(this);
    m_notice = new NoticeBar(centre);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_notice);
    layout->addWidget(m_view, 1);
    m_thumbnails = new ThumbnailStrip(ThumbnailCache(), centre);
    m_thumbnails->hide(); // until updateActions shows it, when wanted
    m_thumbnailsWanted = QSettings().value(kThumbnailsKey, false).toBool();
    layout->addWidget(m_thumbnails);
    setCentralWidget(centre);
    setAcceptDrops(true);
    setWindowIcon(ProgramIcon());

    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    // Needs m_view for the zoom box, and must come before the connections below, whose slots write
    // to the panes made here. It must also come before statusBar() is called, which would make a
    // plain QStatusBar if none were set.
    makeStatusBar();
    m_inspector = new InspectorDock(m_document, this);
    addDockWidget(Qt::RightDockWidgetArea, m_inspector);
    m_inspector->hide(); // until asked for; the window's state remembers it
    // action() goes through m_commands, so the recent files menu, the slideshow and updateActions
    // can be set up only after this.
    m_commands = new CommandActions(*this, *m_toolBar);
    connect(m_commands, &CommandActions::prompted, this, &MainWindow::setMessage);
    connect(m_commands, &CommandActions::left, this, [this] { setMessage(tr("Ready")); });
    auto* viewMenu = new ViewContextMenu(*m_commands, *m_view);
    connect(viewMenu, &QMenu::aboutToHide, m_commands, &CommandActions::left);
    m_recentFiles =
        new RecentFilesMenu(m_commands->recentFilesMenu(), action(Command::ClearRecentFiles));
    // The thumbnail strip is left out of the list because updateActions hides it by itself. The
    // notice bar is left out too, so a refusal met while browsing can still be read in full
    // screen.
    m_fullScreen = std::make_unique<FullScreen>(
        *this, *m_view, QList<QWidget*>{menuBar(), m_toolBar, statusBar(), m_inspector});
    m_slideshow = new Slideshow(*this, *m_fullScreen, *action(Command::NextFile),
                                *action(Command::LeaveFullScreen));
    connect(m_slideshow, &Slideshow::changed, this, &MainWindow::updateActions);
    connect(m_thumbnails, &ThumbnailStrip::chosen, this, [this](const fs::path& file) {
        open(file, Opening::Browsed);
        showThumbnails(); // the shown one still, should the open be cancelled
    });
    connectDocument();
    connect(m_recentFiles, &RecentFilesMenu::chosen, this,
            [this](const fs::path& file) { open(file, Opening::Recent); });
    connect(m_recentFiles, &RecentFilesMenu::hovered, this,
            [this](const QString& file) { m_statusBar->setPathMessage(EscapedText(file)); });
    // The end of the desktop's session asks about an edited picture as closing the window does.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // Where the session manager allows no interaction, nothing is asked. Otherwise the
        // session's end is cancelled if the user cancels or the save does not happen, and
        // release() follows in either case, to let other programs have their turn at asking.
        if (session.allowsInteraction()) {
            if (!saveModifiedImage()) {
                session.cancel();
            }
            session.release();
        }
    });
    connect(m_fileWatch, &FileWatch::changed, this, &MainWindow::takeChangeOnDisk);
    connect(m_fileWatch, &FileWatch::removed, this, [this] {
        m_notice->showNotice(tr("%1 has gone from its folder; the picture is still shown.")
                                 .arg(QStringFromPath(m_document.imagePath().filename())));
    });
    connect(m_view, &ImageView::zoomChanged, this, &MainWindow::showZoom);
    connect(m_view, &ImageView::pointedPixelChanged, m_pixelPane, &PixelPane::showPixel);
    connect(m_view, &ImageView::zoomChanged, this, &MainWindow::updateActions);
    connect(m_view, &ImageView::doubleClicked, this, &MainWindow::toggleFullScreen);
    connect(m_fileManager, &FileManager::failed, this,
            [this](const QString& message) { showMessage(message); });
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &MainWindow::updateActions);
    connect(m_inspector, &QDockWidget::visibilityChanged, this, &MainWindow::updateActions);
    // Paste depends on the clipboard, which other programs change as well.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MainWindow::updateActions);

    // Comes after the inspector's hide() above, which would otherwise override a dock remembered
    // as shown.
    RestoreWindowState(*this);
    m_recentFiles->update();
    // Called directly so that the commands, the title and the zoom are right with no picture open,
    // without waiting for a signal.
    updateActions();
    showTitle();
    showZoom();
}

// The dock tells of its hiding as the window's widgets go, after the window's own members.
MainWindow::~MainWindow() {
    // The child widgets are deleted by QWidget's destructor, when m_fullScreen and m_document are
    // already gone. A visibilityChanged sent then would run updateActions, which reads both.
    disconnect(m_inspector, nullptr, this, nullptr);
}

// Browsing's position first: what follows reads it.
void MainWindow::connectDocument() {
    // Next and Previous go on from the picture's file, and from a BMP it is saved as; a PNG is
    // not among the files they walk.
    connect(&m_document, &ImageDocument::imageReplaced, this,
            [this] { m_browsing.setPosition(m_document.imagePath()); });
    connect(&m_document, &ImageDocument::fileChanged, this, [this](PictureFormat format) {
        // Saving a.bmp as b.bmp moves the position to b.bmp; saving it as b.png leaves it at
        // a.bmp, from where Next and Previous go on.
        if (format == PictureFormat::Bmp) {
            m_browsing.setPosition(m_document.imagePath());
        }
    });
    // The title gives the picture's size, which a quarter turn swaps.
    connect(&m_document, &ImageDocument::imageReplaced, this, &MainWindow::showTitle);
    connect(&m_document, &ImageDocument::imageEdited, this, &MainWindow::showTitle);
    connect(&m_document, &ImageDocument::fileChanged, this, &MainWindow::showTitle);
    connect(&m_document, &ImageDocument::fileChanged, this, &MainWindow::updateActions);
    connect(&m_document, &ImageDocument::modifiedChanged, this, &MainWindow::setWindowModified);
    QUndoStack& history = m_document.history();
    // Two loops, because the signals of the first carry a bool and those of the second a QString:
    // pointers to them differ in type and cannot share one list. updateActions takes no argument,
    // so the value sent is dropped and read from the stack instead.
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
    connect(&m_document, &ImageDocument::refusedForNotice, this,
            [this](const QString& message, const QString& detail) {
                // The bar gets the message as one line: simplified() turns line breaks and runs of
                // spaces into single spaces. Both texts go into one arg() call, which fills the
                // places in a single pass, so a "%2" inside the message is left as it is.
                const QString text = message.simplified();
                m_notice->showNotice(detail.isEmpty() ? text : tr("%1 (%2)").arg(text, detail));
            });
    // Qt runs slots in the order they were connected. This one must stay ahead of the next, or the
    // notice of missing rows would be hidden as soon as it was shown.
    connect(&m_document, &ImageDocument::imageReplaced, m_notice, &QWidget::hide);
    // A file cut short is shown with the rows it has: said each time one is opened or read again.
    connect(&m_document, &ImageDocument::imageReplaced, this, [this] {
        const BmpImage& image = m_document.image();
        if (image.rowsMissing() > 0) {
            // tr() itself fills %n with the height and picks the plural form by it; arg() fills
            // %1. With a height of 100 and 40 rows missing it reads "showing 60 of 100 rows".
            m_notice->showNotice(tr("rows missing: showing %1 of %n rows", nullptr, image.height())
                                     .arg(image.height() - image.rowsMissing()));
        }
    });
    // The path and the identity are read when the signal comes, so the watch follows the picture
    // to a new file after a save under another name as well as after an open.
    const auto watchFile = [this] {
        m_fileWatch->watch(m_document.imagePath(), m_document.fileIdentity());
    };
    connect(&m_document, &ImageDocument::imageReplaced, this, watchFile);
    connect(&m_document, &ImageDocument::fileChanged, this, watchFile);
    // This and the thumbnails read the browsing position, so they are connected after the slots
    // that set it.
    connect(&m_document, &ImageDocument::imageReplaced, this, &MainWindow::showPlaceAndSize);
    connect(&m_document, &ImageDocument::fileChanged, this, &MainWindow::showPlaceAndSize);
    connect(&m_document, &ImageDocument::imageReplaced, this, &MainWindow::showThumbnails);
    connect(&m_document, &ImageDocument::fileChanged, this, &MainWindow::showThumbnails);
}

// Makes the status bar and its panes. It runs before CommandActions exists, so the prompts are
// taken from the table of commands and not from the actions.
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
    enum Rank { kKeyLocks, kSize = kKeyLocks + 3, kPlace, kPixel, kTransparency, kZoom };
    m_pixelPane = new PixelPane(*m_statusBar, m_document, kPixel);
    m_transparencyPane = m_statusBar->addPane(QStringLiteral("transparency"),
                                              {tr("with transparency")}, kTransparency);
    // The text never changes; setWanted alone decides whether the pane is shown, and
    // connectDocument switches it with each new picture.
    m_transparencyPane->setText(tr("with transparency"));
    m_statusBar->setWanted(m_transparencyPane, false);
    // The numbers are only a sample of a long text given to addPane; showPlaceAndSize puts in the
    // real ones.
    m_placePane =
        m_statusBar->addPane(QStringLiteral("place"), {tr("%1 of %2").arg(9999).arg(9999)}, kPlace);
    // Two samples, since sizes under 1000 are written in bytes and larger ones with a unit such as
    // MB.
    m_sizePane = m_statusBar->addPane(QStringLiteral("size"),
                                      {FileSizeText(999), FileSizeText(999'999'999)}, kSize);
    m_zoomBox = new ZoomBox(*m_view, m_statusBar);
    m_statusBar->addPane(m_zoomBox, kZoom);
    // Takes three ranks from 0 up: Scroll Lock 0, Num Lock 1, Caps Lock 2. That is why kSize is
    // kKeyLocks + 3; a fourth lock would need that number raised.
    m_keyLocks = new KeyLockPanes(*m_statusBar, kKeyLocks);
}

void MainWindow::setKeyLockReader(KeyLockReader reader) {
    m_keyLocks->setReader(std::move(reader));
}

// Derives the state of the commands from the document, the browsing, the clipboard and the
// widgets, keeping nothing between calls. Besides the commands it also shows or hides the
// thumbnail strip, so a change of m_thumbnailsWanted or of full screen takes effect only once this
// has run.
void MainWindow::updateActions() {
    const bool image = m_document.hasImage();
    for (const CommandRow& row : CommandTable()) {
        if (row.flags & kNeedsImage) {
            action(row.command)->setEnabled(image);
        }
    }
    for (const Command browsing : {Command::NextFile, Command::PreviousFile}) {
        // Depends on the position and not on a picture: after a file is refused, Next and Previous
        // must still lead on from it.
        action(browsing)->setEnabled(!m_browsing.position().empty());
    }
    // A picture can be shown without having a file, so these two ask for a path where other
    // commands ask for an image.
    action(Command::MoveToTrash)->setEnabled(!m_document.imagePath().empty());
    action(Command::ShowInFolder)->setEnabled(!m_document.imagePath().empty());
    // Undo and Redo say what they would do.
    const QUndoStack& history = m_document.history();
    action(Command::Undo)->setEnabled(image && history.canUndo());
    action(Command::Redo)->setEnabled(image && history.canRedo());
    // With something to undo, the item names it after "Undo"; with nothing, it goes back to the
    // plain text of the table, or the last name would linger.
    action(Command::Undo)
        ->setText(history.canUndo() ? tr("&Undo %1").arg(history.undoText())
                                    : CommandText(CommandRowOf(Command::Undo).text));
    action(Command::Redo)
        ->setText(history.canRedo() ? tr("&Redo %1").arg(history.redoText())
                                    : CommandText(CommandRowOf(Command::Redo).text));
    action(Command::Paste)->setEnabled(ClipboardHasImage());
    // isVisibleTo(this) tells whether the bar would show if the window did. isVisible() would be
    // false for every bar while the window itself is not yet shown, as when the constructor calls
    // this.
    action(Command::Toolbar)->setChecked(m_toolBar->isVisibleTo(this));
    action(Command::StatusBar)->setChecked(statusBar()->isVisibleTo(this));
    action(Command::Properties)->setChecked(m_inspector->isVisibleTo(this));
    action(Command::FitToWindow)->setChecked(m_view->isFitToWindow());
    action(Command::FullScreen)->setChecked(m_fullScreen->isOn());
    // The strip is not part of the picture alone on the screen.
    if (const bool strip = m_thumbnailsWanted && !m_fullScreen->isOn();
        strip != m_thumbnails->isVisibleTo(this)) {
        // Done only on a change, so the many calls of updateActions do not list the folder anew.
        // The strip is made visible first, because showThumbnails does nothing for a hidden one.
        m_thumbnails->setVisible(strip);
        showThumbnails();
    }
    // Shows the user's wish and not what is on the screen: in full screen the strip is hidden and
    // the item stays checked.
    action(Command::Thumbnails)->setChecked(m_thumbnailsWanted);
    action(Command::Slideshow)->setChecked(m_slideshow->isOn());
    const auto interval = m_slideshow->interval();
    // Only the first entry is spelled std::pair; the list takes its type from it, and the others
    // are converted. An interval that is none of the four leaves all of them unchecked.
    for (const auto& [command, seconds] : {std::pair{Command::SlideshowEvery2Seconds, 2},
                                           {Command::SlideshowEvery5Seconds, 5},
                                           {Command::SlideshowEvery10Seconds, 10},
                                           {Command::SlideshowEvery30Seconds, 30}}) {
        action(command)->setChecked(interval == std::chrono::seconds(seconds));
    }
}

// The title's "[*]" is Qt's mark of an edited document, right after the file's name; a name's
// own is written twice.
void MainWindow::showTitle() {
    // A file named a[*].bmp goes in as a[*][*].bmp, which Qt shows as a[*].bmp. Unescaped, the
    // name's own mark would be taken for the place of the edited sign.
    const auto escaped = [](QString text) {
        return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    };
    const QString title =
        m_document.hasImage()
            ? escaped(m_document.name()) + QStringLiteral("[*]") + escaped(m_document.description())
            : escaped(m_document.title());
    setWindowTitle(title + QStringLiteral(" - ") + ProgramTitle());
    // Follows setWindowTitle, since Qt warns when a window is marked as modified while its title
    // has no "[*]".
    setWindowModified(m_document.isModified());
}

void MainWindow::showZoom() {
    m_zoomBox->showZoom(m_document.hasImage());
}

void MainWindow::setMessage(const QString& text) {
    m_statusBar->setMessage(text);
}

void MainWindow::showMessage(const QString& text, const QString& informative) {
    m_prompts.showMessage(m_view, text, informative);
}

// Any command but Toolbar means the status bar here. updateActions is called by hand because
// QStatusBar, unlike the toolbar and the dock, has no signal that tells of its being shown or
// hidden.
void MainWindow::toggleBar(Command bar) {
    QWidget* widget = bar == Command::Toolbar ? static_cast<QWidget*>(m_toolBar) : statusBar();
    widget->setVisible(!widget->isVisibleTo(this));
    updateActions();
}

void MainWindow::toggleInspector() {
    m_inspector->setVisible(!m_inspector->isVisibleTo(this));
    updateActions();
}

void MainWindow::toggleFullScreen() {
    if (m_fullScreen->isOn()) {
        m_fullScreen->leave();
    } else {
        m_fullScreen->enter();
    }
    // FullScreen knows nothing of the strip or the checked items; this call brings both in line
    // with the new state.
    updateActions();
}

void MainWindow::toggleThumbnails() {
    m_thumbnailsWanted = !m_thumbnailsWanted;
    // Stored at once and not at closing, for the constructor to read at the next start.
    QSettings().setValue(kThumbnailsKey, m_thumbnailsWanted);
    updateActions();
}

// Skips a hidden strip, so the folder is not listed for nothing; updateActions calls this again
// when the strip appears.
void MainWindow::showThumbnails() {
    if (m_thumbnails->isVisibleTo(this)) {
        m_thumbnails->showFiles(m_browsing.filesWalkedFrom(m_browsing.position()),
                                m_browsing.position());
    }
}

void MainWindow::leaveFullScreen() {
    if (m_fullScreen->isOn()) {
        m_fullScreen->leave();
        updateActions();
    }
}

void MainWindow::open(const fs::path& path, Opening how) {
    // The error_code form of exists() does not throw, and a lookup that fails counts as a missing
    // file. The test comes before the question about saving, so the user is not asked on behalf of
    // a file that cannot be opened.
    if (std::error_code error; how == Opening::Recent && !fs::exists(path, error)) {
        const QString file = QStringFromPath(path);
        RemoveFromRecentFiles(file);
        m_recentFiles->update();
        showMessage(tr("%1 is no longer there; it is taken off the recent files.")
                        .arg(EscapedText(QStringFromPath(path.filename()))),
                    EscapedText(file));
        return;
    }
    // Nothing has been changed up to here, so a cancel leaves the browsing position and the
    // remembered folder as they were.
    if (!saveModifiedImage()) {
        return;
    }
    if (how == Opening::Chosen) {
        // Made absolute first: the folder of a relative path would mean another place when the
        // program is next started from elsewhere.
        QSettings().setValue(kOpenFolderKey, QStringFromPath(FolderOfFile(AbsolutePath(path))));
    }
    const QString name = QStringFromPath(path.filename());
    if (how == Opening::Browsed) {
        // Set ahead of the open, so that it holds even when the file is refused. With a, b and c
        // in the folder and b unreadable, Next goes from a to b and then on to c; set only on
        // success, it would try b again and again.
        m_browsing.setPosition(path);
        updateActions();
        m_document.open(path, name, ImageDocument::RefusalDisplay::Notice);
    } else if (m_document.open(path, name)) {
        AddToRecentFiles(path);
        m_recentFiles->update();
    }
}

void MainWindow::openFile() {
    if (const std::optional<fs::path> chosen = m_prompts.chooseFile(
            this, SaveCommand::bitmapRequest(true, OpenDialogFolder(m_document.imagePath())))) {
        open(*chosen, Opening::Chosen);
    }
}

// The neighbour is taken before an edited picture is offered for saving, which may save it
// under another name.
void MainWindow::openNeighbour(bool forward) {
    // An empty path means there is no neighbour that way, and nothing happens.
    if (const fs::path next = m_browsing.neighbour(forward); !next.empty()) {
        open(next, Opening::Browsed);
    }
}

void MainWindow::clearRecentFiles() {
    ClearRecentFiles();
    m_recentFiles->update();
}

bool MainWindow::saveBitmapAs() {
    QString told;
    // run() hands back its result and, apart from it, a text to be told; the text is shown whether
    // or not the image was saved.
    const bool saved = m_save.run(told);
    if (!told.isEmpty()) {
        showMessage(told);
    }
    return saved;
}

// The gate before a picture is replaced or dropped: true means the caller may go on, because there
// was nothing to lose, it was saved, or the user gave it up. On false the caller must stop and
// leave things as they are.
bool MainWindow::saveModifiedImage() {
    if (!m_document.hasImage() || !m_document.isModified()) {
        return true;
    }
    const QString name = m_document.imagePath().empty()
                             ? m_document.name()
                             : QStringFromPath(m_document.imagePath().filename());
    switch (m_prompts.askToSaveChanges(this, tr("Save the changes to %1?").arg(name))) {
    case QMessageBox::Save:
        // Calling off the save dialog gives false, so it stops the caller just as Cancel does
        // here.
        return saveBitmapAs();
    case QMessageBox::Discard:
        return true;
    // Any answer but Save and Discard counts as Cancel, which keeps the edits.
    default:
        return false;
    }
}

void MainWindow::takeChangeOnDisk() {
    const QString name = QStringFromPath(m_document.imagePath().filename());
    // Reading the file again would throw the edits away, so an edited picture is only spoken of,
    // never reloaded here.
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

// The file shown when the command was given, whatever name an edited picture is saved under
// when asked.
void MainWindow::moveToTrash() {
    // Both are copies, not references, because saving below can change the document's path and the
    // browsing position. They may also differ from each other: after a refused file the position
    // is on that file while the older picture is still shown.
    const fs::path file = m_document.imagePath();
    const fs::path from = m_browsing.position();
    if (file.empty() || !saveModifiedImage()) {
        return;
    }
    const QString name = QStringFromPath(file.filename());
    if (!m_prompts.askToMoveToTrash(this, tr("Move %1 to the trash?").arg(name))) {
        return;
    }
    std::string failure;
    // Only a file that was really moved goes on to closing and browsing; the other outcomes tell
    // the user and leave the picture open.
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
    // With no file left to go to, the window stays without a picture.
    if (const fs::path next = m_browsing.nextAfterRemoval(file, from); !next.empty()) {
        open(next, Opening::Browsed);
    }
}

void MainWindow::showInFolder() {
    if (!m_document.imagePath().empty()) {
        m_fileManager->showFile(m_document.imagePath());
    }
}

void MainWindow::showPlaceAndSize() {
    const fs::path& file = m_document.imagePath();
    // A file that is not among those walked, such as a picture saved as PNG, has no place, and its
    // pane is emptied.
    const std::optional<FileBrowsing::Place> place = m_browsing.placeOf(file);
    m_placePane->setText(place ? tr("%1 of %2").arg(place->number).arg(place->count) : QString());
    std::error_code error;
    // On failure file_size() returns the largest value of its type, which the cast would turn into
    // -1; the error is therefore tested before the size is used.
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
    QPrinter printer(QPrinter::HighResolution);
    // Comes before the dialog, so that the user can still change there what is set here.
    PreparePrinter(printer, m_document.image(), m_document.name());
    // PrintImage runs only after the dialog is accepted. Calling the dialog off therefore prints
    // nothing and shows no message.
    if (m_prompts.askToPrint(this, printer) && !PrintImage(printer, m_document.image())) {
        showMessage(tr("%1 could not be printed.").arg(m_document.name()));
    }
}

void MainWindow::copyImage() {
    if (m_document.hasImage()) {
        // The clipboard takes ownership of the data, hence release().
        QGuiApplication::clipboard()->setMimeData(ClipboardDataOf(m_document.image()).release());
    }
}

void MainWindow::pasteImage() {
    QString refusal;
    // The clipboard is read before the question about saving, so an unusable one does not raise
    // it, and the image is already held if the clipboard changes meanwhile. No image and no
    // refusal means there is nothing to do.
    BmpImage pasted = PastedImage(refusal);
    if (!refusal.isEmpty()) {
        showMessage(refusal);
    } else if (pasted.hasImage() && saveModifiedImage()) {
        m_document.adopt(std::move(pasted), tr("Pasted"));
    }
}

void MainWindow::splitImage() {
    // An empty text means there is nothing to tell.
    if (const QString told = m_split.run(); !told.isEmpty()) {
        showMessage(told);
    }
}

void MainWindow::about() {
    AboutDialog dialog(this);
    m_prompts.runDialog(dialog);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Asked before anything is stopped or stored, so that after a cancel the slideshow and full
    // screen go on as they were.
    if (!saveModifiedImage()) {
        event->ignore();
        return;
    }
    m_slideshow->stop();
    leaveFullScreen(); // the window's own size and place are kept
    // Must follow leaveFullScreen, or the state stored would be that of a full screen window with
    // its bars hidden.
    SaveWindowState(*this);
    QMainWindow::closeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Entering follows the same rule as moving, so the pointer does not change its mind on the
    // first move.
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
    // Further files are ignored. Opening::Named puts the file in the recent list but leaves the
    // Open dialog's remembered folder alone.
    open(files.front(), Opening::Named);
}

// Under X11 a keypad key reaches the shortcuts without its Qt::KeypadModifier, so that those of
// keypad + and - alone match none; the key press comes here then.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Only keypad keys are tried here. One that matches no command, like every other key, goes on
    // to QMainWindow.
    if (!(event->modifiers() & Qt::KeypadModifier) ||
        !m_commands->trigger(QKeySequence(event->keyCombination()))) {
        QMainWindow::keyPressEvent(event);
    }
}

// The desktop switched its icon theme: each command takes the new theme's icon, or its picture.
void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ThemeChange) {
        m_commands->updateIcons();
    }
    // Passed on in every case, since the base class has its own work to do on changes.
    QMainWindow::changeEvent(event);
}
