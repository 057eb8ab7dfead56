// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AppFixture.h"

#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "NoticeBar.h"
#include "PathString.h"
#include "Program.h"
#include "WideText.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Stands in for the person and the desktop in tests of the whole program. A test queues answers in
// AnsweringPrompts and starts the window through AppFixture; each prompt the program raises is
// recorded and takes the front of its queue, or the cancelling answer when the queue is empty. The
// accessors then read the live window's title, panes, notice and pixels, and the settings file.
// They follow m_window unchecked, so start must have succeeded and stop not yet been called.
template <typename T> std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) {
        // An empty queue gives the same answer as a queued nullopt, so a dialog the test did not
        // expect is cancelled instead of failing here.
        return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

// The next queued button, or the one a closed box gives.
QMessageBox::StandardButton NextButton(std::deque<QMessageBox::StandardButton>& answers,
                                       QMessageBox::StandardButton closed) {
    if (answers.empty()) {
        return closed;
    }
    const QMessageBox::StandardButton answer = answers.front();
    answers.pop_front();
    return answer;
}

// As a dialog gives it: through the window's texts.
std::optional<fs::path> AsPath(const std::optional<std::wstring>& answer) {
    return answer ? std::optional<fs::path>(PathFromQString(QString::fromStdWString(*answer)))
                  : std::nullopt;
}

// Each step recorded, and stopped where the test says.
class RecordedProgress : public Progress {
public:
    // Holds a reference to the prompts, which must outlive the progress object handed to the
    // program.
    explicit RecordedProgress(AnsweringPrompts& prompts) : m_prompts(prompts) {}
    bool step(std::int64_t done, const QString& text) override {
        m_prompts.progressTexts.push_back(text.toStdWString());
        // With cancelProgressAt 3, steps 1 and 2 return true and step 3 returns false. The text is
        // recorded first, so the step that stops the work is in progressTexts too.
        return m_prompts.cancelProgressAt == 0 || done < m_prompts.cancelProgressAt;
    }
    void close() override {
        // Only the first close counts: a second one, made after a closing message had been shown,
        // would overwrite the number with a larger one and hide the order the test wants to see.
        if (!m_closed) {
            m_closed = true;
            m_prompts.messagesBeforeProgressClosed = m_prompts.messages.size();
        }
    }

private:
    AnsweringPrompts& m_prompts;
    bool m_closed = false;
};

} // namespace

// Shares the queues of chooseFileOfType, so a queued file type is used up here as well, although
// the filter it picks is dropped.
std::optional<fs::path> AnsweringPrompts::chooseFile(QWidget* owner, const FileRequest& request) {
    std::optional<ChosenFile> chosen = chooseFileOfType(owner, request);
    return chosen ? std::optional(chosen->path) : std::nullopt;
}

std::optional<ChosenFile> AnsweringPrompts::chooseFileOfType(QWidget* /*owner*/,
                                                             const FileRequest& request) {
    fileRequests.push_back({request.open, request.folder.toStdWString(),
                            request.name.toStdWString(), request.suffix.toStdWString(),
                            request.filters, request.filter});
    // An index into request.filters, from 0. With the filters "BMP (*.bmp)" and "PNG (*.png)", the
    // answer "PNG" makes it 1.
    int filter = request.filter;
    const QString type = fileTypeAnswers.empty() ? QString() : fileTypeAnswers.front();
    if (!fileTypeAnswers.empty()) {
        // Taken off before the file answer is known, so a cancelled dialog uses up its type too.
        // To give a type to the second dialog only, queue an empty one for the first.
        fileTypeAnswers.pop_front();
    }
    if (!type.isEmpty()) {
        const auto found = std::find_if(request.filters.begin(), request.filters.end(),
                                        [&type](const QString& f) { return f.startsWith(type); });
        if (found == request.filters.end()) {
            // Marks the test as failed without leaving the function: the dialog is still answered,
            // under the filter chosen at first.
            ADD_FAILURE() << "no file type " << type.toStdString() << " among "
                          << request.filters.join(" ; ").toStdString();
        } else {
            filter = static_cast<int>(found - request.filters.begin());
        }
    }
    const std::optional<fs::path> path = AsPath(Next(fileAnswers));
    return path ? std::optional(ChosenFile{*path, filter}) : std::nullopt;
}

std::optional<fs::path> AnsweringPrompts::chooseFolder(QWidget* /*owner*/) {
    return AsPath(Next(folderAnswers));
}

void AnsweringPrompts::showMessage(QWidget* owner, const QString& text,
                                   const QString& informative) {
    // The owner is kept as a bare pointer for comparing; it must not be followed once that widget
    // may be gone.
    messages.push_back({text.toStdWString(), informative.toStdWString(), owner});
}

QMessageBox::StandardButton AnsweringPrompts::askQuestion(QWidget* /*owner*/, const QString& text) {
    questionsAsked.push_back(text.toStdWString());
    return NextButton(questionAnswers, QMessageBox::No);
}

QMessageBox::StandardButton AnsweringPrompts::askToSaveChanges(QWidget* /*owner*/,
                                                               const QString& text) {
    saveChangesAsked.push_back(text.toStdWString());
    return NextButton(saveChangesAnswers, QMessageBox::Cancel);
}

bool AnsweringPrompts::askToGoAhead(QWidget* /*owner*/, const QString& text,
                                    const QString& action) {
    // The text "Go on?" with the button "Replace" is recorded as "Go on? [Replace]", so one string
    // checks both.
    goAheadAsked.push_back((text + " [" + action + "]").toStdWString());
    if (goAheadAnswers.empty()) {
        return false;
    }
    const bool answer = goAheadAnswers.front();
    goAheadAnswers.pop_front();
    return answer;
}

bool AnsweringPrompts::askToMoveToTrash(QWidget* /*owner*/, const QString& text) {
    trashAsked.push_back(text.toStdWString());
    if (trashAnswers.empty()) {
        return false;
    }
    const bool answer = trashAnswers.front();
    trashAnswers.pop_front();
    return answer;
}

bool AnsweringPrompts::askToPrint(QWidget* /*owner*/, QPrinter& printer) {
    // Recorded before the answer is taken, so a cancelled print dialog leaves its orientation as
    // well.
    printedLandscape.push_back(printer.pageLayout().orientation() == QPageLayout::Landscape);
    const std::optional<std::wstring> file = Next(printAnswers);
    if (!file) {
        return false;
    }
    // Set explicitly so that the output is a PDF whatever suffix the queued name has.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdWString(*file));
    return true;
}

int AnsweringPrompts::runDialog(QDialog& dialog) {
    // Recorded before exec, which blocks until the dialog closes, so the caption can already be
    // read while the dialog is up. Whatever is to close it must be arranged beforehand, as
    // WhenModalShows does.
    dialogsShown.push_back(dialog.windowTitle());
    return dialog.exec();
}

std::unique_ptr<Progress> AnsweringPrompts::showProgress(QWidget* /*owner*/,
                                                         const QString& /*label*/,
                                                         std::int64_t /*total*/) {
    return std::make_unique<RecordedProgress>(*this);
}

// The old working directory is saved before the body moves into the temporary folder, so that the
// destructor can go back to it.
AppFixture::AppFixture() : m_previousDirectory(fs::current_path()) {
    fs::current_path(m_folder.path());
    fs::create_directories(m_folder / "config");
    // QSettings::setPath affects only QSettings objects made afterwards, so this has to come
    // before the program starts. Both formats are redirected, so neither reaches the user's own
    // settings.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope,
                           QString::fromStdString((m_folder / "config").string()));
    }
    // The clipboard belongs to the whole application, so what an earlier test copied would
    // otherwise still be there.
    QApplication::clipboard()->clear();
}

AppFixture::~AppFixture() {
    // The window goes first, while the temporary folder is still the working directory. The folder
    // itself is a member, destroyed only after this body has moved the process out of it.
    stop();
    fs::current_path(m_previousDirectory);
}

bool AppFixture::start(const std::vector<std::wstring>& arguments, Prompts* prompts) {
    std::vector<std::string> bytes;
    for (const std::wstring& argument : arguments) {
        bytes.push_back(BytesFromWide(argument));
    }
    m_window = StartProgram(bytes, prompts != nullptr ? *prompts : m_prompts);
    // Lets events posted during start-up be handled before the test looks at the window.
    QApplication::processEvents();
    return m_window != nullptr;
}

void AppFixture::stop() {
    m_window.reset();
}

MainWindow& AppFixture::mainWindow() const {
    return *m_window;
}

ImageDocument& AppFixture::document() const {
    return m_window->document();
}

ImageView& AppFixture::imageView() const {
    return m_window->view();
}

void AppFixture::run(Command command) const {
    m_window->action(command)->trigger();
}

// As the desktop shows it: Qt's mark of an edit put in (or left out) for its placeholder.
std::wstring AppFixture::windowTitle() const {
    // Asking for the id creates the native window; until then windowHandle() may be null.
    m_window->winId();
    return m_window->windowHandle()->title().toStdWString();
}

std::wstring AppFixture::pane(const char* name) const {
    // The name must be that of a combo box or a label: the label cast below is followed without a
    // check.
    const QWidget* pane = m_window->findChild<QWidget*>(name);
    if (const auto* box = qobject_cast<const QComboBox*>(pane)) {
        return box->currentText().toStdWString();
    }
    return qobject_cast<const QLabel*>(pane)->text().toStdWString();
}

std::wstring AppFixture::notice() const {
    const auto* bar = m_window->findChild<NoticeBar*>("notice");
    // Asks whether the bar would show if the window did, so the answer does not depend on the
    // window itself being on screen.
    return bar->isVisibleTo(m_window.get()) ? bar->text().toStdWString() : std::wstring();
}

QImage AppFixture::grabView() const {
    QApplication::processEvents();
    return imageView().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void AppFixture::setViewSize(int width, int height) const {
    QWidget* viewport = imageView().viewport();
    // The space around the viewport can change with the resize, for instance when a scroll bar
    // goes, so it is measured again on each try. With a window of 800 x 600 around a viewport of
    // 780 x 500, asking for 300 x 200 resizes the window to 320 x 300. After four tries the size
    // is left as it is, without an error.
    for (int attempt = 0; attempt < 4; ++attempt) {
        QApplication::processEvents();
        const QSize extra = m_window->size() - viewport->size();
        m_window->resize(width + extra.width(), height + extra.height());
        QApplication::processEvents();
        if (viewport->size() == QSize(width, height)) {
            return;
        }
    }
}

fs::path AppFixture::settingsFile() const {
    return m_folder / "config" / "tavrio" / "tavrio.conf";
}

std::vector<std::wstring> AppFixture::recentFiles() const {
    const QSettings settings(QString::fromStdString(settingsFile().string()), QSettings::IniFormat);
    std::vector<std::wstring> files;
    // Entries are numbered from File1, and the first missing or empty one ends the list: with
    // File1 and File3 set, only File1 is returned.
    for (int i = 1;; ++i) {
        const QString file =
            settings.value("Recent File List/File" + QString::number(i)).toString();
        if (file.isEmpty()) {
            return files;
        }
        files.push_back(file.toStdWString());
    }
}

std::vector<QAction*> AppFixture::recentItems() const {
    const QAction* clear = m_window->action(Command::ClearRecentFiles);
    QMenu* menu = nullptr;
    // The action may sit in other widgets as well; the first menu among its owners is kept.
    for (QObject* owner : clear->associatedObjects()) {
        menu = menu != nullptr ? menu : qobject_cast<QMenu*>(owner);
    }
    // Sent by hand because the menu is never opened here, so that whatever is connected to the
    // signal brings the items up to date before they are read.
    emit menu->aboutToShow();
    std::vector<QAction*> items;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || item == clear) {
            break;
        }
        items.push_back(item);
    }
    return items;
}

bool AppFixture::drop(QMimeData* data) const {
    QWidget* window = m_window.get();
    const QPoint at(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // A drag refused on entry gets no drop event, as on a real desktop.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QApplication::processEvents();
    return drop.isAccepted();
}

fs::path AppFixture::writeBmp(const std::string& name, const Bytes& bytes) const {
    return m_folder.write(name, bytes);
}

// Returns at once; both timers fire only from an event loop, such as the one the dialog's own exec
// runs. Call it before the action that opens the dialog, since the polling goes on until a modal
// widget appears.
void WhenModalShows(std::function<void(QWidget*)> act) {
    QTimer::singleShot(10000, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog was left open";
            dialog->reject();
        }
    });
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before act runs, because act may run an event loop of its own, in which
            // another tick would call it a second time. The timer has no parent, so it has to
            // arrange its own deletion.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

Bytes MarkedPicture(std::int32_t width, std::int32_t height) {
    return PictureOf(width, height, [&](std::int32_t x, std::int32_t y) -> std::uint32_t {
        // The order decides the corners: the top and bottom rows win over the left column. A 4 x 3
        // picture has four kMarkTop pixels, then one kMarkLeft and three kMarkFill, then four
        // kMarkBottom; one of height 1 is all kMarkTop.
        const QRgb colour = y == 0            ? kMarkTop
                            : y == height - 1 ? kMarkBottom
                            : x == 0          ? kMarkLeft
                                              : kMarkFill;
        // Drops the alpha byte, which a 24-bit pixel has no room for: 0xFF00C000 becomes 0x00C000.
        return colour & 0xFFFFFF;
    });
}
