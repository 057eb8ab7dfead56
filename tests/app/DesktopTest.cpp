// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// What desktop users reach for: drag and drop, Next and Previous File, the save prompt before
// an edited picture is replaced, the keys, file dialogs that remember, the window's state.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace fs = std::filesystem;

namespace {

using Desktop = AppFixture;

// Cuts the title at its first '[', so the tests can compare it with a bare file name. With no '['
// in the title, find gives npos and substr returns the whole title.
std::wstring Title(const MainWindow& window) {
    const std::wstring title = window.windowTitle().toStdWString();
    return title.substr(0, title.find(L'['));
}

// The expected order is photo1, photo2, Photo3, photo5, photo10: numbers compare by value, so 10
// comes after 5, and the capital P and the .BMP ending make no difference. Next from the last goes
// round to the first, and Previous from the first to the last.
TEST_F(Desktop, NextAndPreviousGoThroughTheFolderAndOnFromARefusedFile) {
    for (const char* name : {"photo1.bmp", "photo2.bmp", "Photo3.BMP", "photo10.bmp"}) {
        writeBmp(name, MarkedPicture(4, 3));
    }
    // Five bytes carry the BM signature but not a whole header. The name sorts between Photo3 and
    // photo10, so the walk has to meet it.
    writeBmp("photo5.bmp", Bytes{'B', 'M', 1, 2, 3}); // refused
    ASSERT_TRUE(start());
    run(Command::NextFile); // nothing open: nothing to go on from
    EXPECT_FALSE(document().hasImage());
    document().open((m_folder / "photo1.bmp"), "photo1.bmp");
    struct Step {
        Command command;
        const wchar_t* title;
        bool notice; // the bar over the view tells of a refused file
    };
    // One continuous walk, where a row starts from where the row before it ended, so rows cannot
    // be reordered alone. After photo5 is refused the title still says Photo3, yet the next press
    // reaches photo10. The place in the folder therefore has to move on past the refused file even
    // though the picture does not, or Next would hit photo5 again and again.
    const Step steps[] = {
        {.command = Command::NextFile, .title = L"photo2.bmp", .notice = false},
        {.command = Command::NextFile, .title = L"Photo3.BMP", .notice = false},
        // photo5 refused, Photo3 kept
        {.command = Command::NextFile, .title = L"Photo3.BMP", .notice = true},
        {.command = Command::NextFile, .title = L"photo10.bmp", .notice = false},
        {.command = Command::NextFile, .title = L"photo1.bmp", .notice = false},
        {.command = Command::PreviousFile, .title = L"photo10.bmp", .notice = false}};
    for (const Step& step : steps) {
        run(step.command);
        EXPECT_EQ(Title(mainWindow()), step.title);
        // Checked on every step, so the notice must also be gone once the next picture opens, here
        // at photo10.
        EXPECT_EQ(!notice().empty(), step.notice) << Title(mainWindow()).size();
        if (step.notice) {
            // The expected reason comes from loading the same bad file directly, so the test does
            // not fix the reader's wording. The assertion on it keeps an empty reason from passing
            // as a pair of empty brackets.
            std::string reason;
            BmpImage::loadFromFile(m_folder / "photo5.bmp", reason);
            ASSERT_FALSE(reason.empty());
            // The notice is one line: simplified() turns the message's line breaks and runs of
            // spaces into single spaces, and the reason follows in brackets.
            EXPECT_EQ(notice(),
                      ImageDocument::refusalMessage("photo5.bmp").simplified().toStdWString() +
                          L" (" + QString::fromStdString(reason).toStdWString() + L")");
        }
    }
    EXPECT_TRUE(m_prompts.messages.empty());      // browsing stops at no box
    writeBmp("photo11.bmp", MarkedPicture(4, 3)); // added between presses
    // The walk stands at photo10 here. Reaching photo11 instead of going round to photo1 shows
    // that the folder's list takes in files added since the last press.
    run(Command::NextFile);
    EXPECT_EQ(Title(mainWindow()), L"photo11.bmp");
    EXPECT_TRUE(m_prompts.saveChangesAsked.empty()); // nothing was edited
}

TEST_F(Desktop, AnEditedPictureIsOfferedForSavingBeforeItIsReplaced) {
    writeBmp("a.bmp", MarkedPicture(4, 3));
    writeBmp("b.bmp", MarkedPicture(5, 3));
    ASSERT_TRUE(start());
    // Called when no edited picture is open: at the start, and later with b.bmp shown after
    // Discard and after Save. The flip is what makes the document modified.
    const auto openEdited = [&] {
        document().open((m_folder / "a.bmp"), "a.bmp");
        run(Command::FlipX);
    };
    // Cancel: nothing moves and the edit stays.
    openEdited();
    m_prompts.saveChangesAnswers = {QMessageBox::Cancel};
    run(Command::NextFile);
    EXPECT_EQ(Title(mainWindow()), L"a.bmp");
    EXPECT_TRUE(document().isModified());
    ASSERT_EQ(m_prompts.saveChangesAsked.size(), 1u);
    EXPECT_EQ(m_prompts.saveChangesAsked[0], L"Save the changes to a.bmp?");
    // Save, but its dialog is cancelled: nothing moves either.
    m_prompts.saveChangesAnswers = {QMessageBox::Save};
    // The edit left by the Cancel case is still open, so openEdited is not called again. No file
    // answer has been set, and that stands for a cancelled dialog.
    run(Command::NextFile);
    EXPECT_EQ(Title(mainWindow()), L"a.bmp");
    // Discard: on to the next picture, a.bmp untouched.
    const Bytes before = ReadFile(m_folder / "a.bmp");
    m_prompts.saveChangesAnswers = {QMessageBox::Discard};
    run(Command::NextFile);
    EXPECT_EQ(Title(mainWindow()), L"b.bmp");
    EXPECT_EQ(ReadFile(m_folder / "a.bmp"), before);
    // Save: the edited picture is written where the dialog says, then the move happens.
    openEdited();
    // Saved into a subfolder, so the folder being walked still holds just a.bmp and b.bmp, and
    // Previous from a.bmp goes round to b.bmp.
    const fs::path saved = m_folder / "saved" / "a-flipped.bmp";
    fs::create_directory(saved.parent_path());
    m_prompts.saveChangesAnswers = {QMessageBox::Save};
    m_prompts.fileAnswers = {saved.wstring()};
    run(Command::PreviousFile);
    EXPECT_EQ(Title(mainWindow()), L"b.bmp");
    // The width tells which picture was written: a.bmp is 4 wide and b.bmp 5, so 4 means the save
    // came before the move.
    EXPECT_EQ(BmpImage::loadFromFile(saved).width(), 4);
    // A save that fails keeps the picture.
    openEdited();
    m_prompts.saveChangesAnswers = {QMessageBox::Save};
    // The folder does not exist, so the file cannot be created and the save has to fail.
    m_prompts.fileAnswers = {(m_folder / "no-such-folder" / "x.bmp").wstring()};
    run(Command::NextFile);
    EXPECT_EQ(Title(mainWindow()), L"a.bmp");
}

// Open, Exit, Ctrl+Q and closing the window ask too, with the keys and the close a person uses;
// only what goes on after the question differs with the answer.
TEST_F(Desktop, EveryWayOfReplacingOrClosingAnEditedPictureAsks) {
    writeBmp("a.bmp", MarkedPicture(4, 3));
    writeBmp("b.bmp", MarkedPicture(5, 3));
    const fs::path saved = m_folder / "a-saved.bmp";
    const struct {
        const char* way;
        // Takes the window as a parameter because every round of the loop below starts the program
        // anew.
        std::function<void(MainWindow&)> act;
        bool closes; // else it opens b.bmp
    } ways[] = {
        {.way = "Ctrl+O",
         .act = [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier); },
         .closes = false},
        {.way = "File, Exit",
         .act = [](MainWindow& w) { w.action(Command::Exit)->trigger(); },
         .closes = true},
        {.way = "Ctrl+Q",
         .act = [](MainWindow& w) { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); },
         .closes = true},
        {.way = "the window's close", .act = [](MainWindow& w) { w.close(); }, .closes = true},
    };
    const struct {
        const char* answer;
        QMessageBox::StandardButton button;
        // Empty has two uses: with Save it means the dialog is cancelled, with Cancel and Discard
        // it is not looked at.
        std::optional<fs::path> saveAs; // for Save: where its dialog says
        bool goesOn;
    } answers[] = {
        {.answer = "Cancel", .button = QMessageBox::Cancel, .saveAs = {}, .goesOn = false},
        {.answer = "Discard", .button = QMessageBox::Discard, .saveAs = {}, .goesOn = true},
        {.answer = "Save", .button = QMessageBox::Save, .saveAs = saved, .goesOn = true},
        {.answer = "Save that fails",
         .button = QMessageBox::Save,
         .saveAs = m_folder / "none" / "x.bmp",
         .goesOn = false},
        {.answer = "Save whose dialog is cancelled",
         .button = QMessageBox::Save,
         .saveAs = {},
         .goesOn = false},
    };
    // Four ways times five answers make twenty rounds, with a start and a stop in each, since a
    // round may close the window.
    for (const auto& way : ways) {
        for (const auto& answer : answers) {
            const std::string what = std::string(way.way) + ", " + answer.answer;
            ASSERT_TRUE(start()) << what;
            QWidget* window = &mainWindow();
            // The closing ways are judged by isVisible(), which tells nothing unless the window
            // was up beforehand.
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            document().open(m_folder / "a.bmp", "a.bmp");
            run(Command::FlipX);
            // A file left by an earlier round's Save would make the exists check at the end of
            // this round wrong.
            fs::remove(saved);
            m_prompts.saveChangesAsked.clear();
            m_prompts.saveChangesAnswers = {answer.button};
            m_prompts.fileAnswers.clear();
            // Ctrl+O shows a file dialog of its own, and its answer shares one list with the save
            // dialog's. For Ctrl+O with Save the list is b.bmp, then a-saved.bmp.
            if (!way.closes) {
                m_prompts.fileAnswers.push_back((m_folder / "b.bmp").wstring()); // Open's choice
            }
            if (answer.button == QMessageBox::Save) {
                m_prompts.fileAnswers.push_back(
                    answer.saveAs ? std::optional<std::wstring>(answer.saveAs->wstring())
                                  : std::nullopt);
            }
            way.act(mainWindow());
            QApplication::processEvents();
            // The whole list is compared, so asking twice fails just as not asking does.
            EXPECT_EQ(m_prompts.saveChangesAsked,
                      std::vector<std::wstring>{L"Save the changes to a.bmp?"})
                << what;
            if (way.closes) {
                EXPECT_EQ(window->isVisible(), !answer.goesOn) << what;
            } else {
                EXPECT_EQ(Title(mainWindow()), answer.goesOn ? L"b.bmp" : L"a.bmp") << what;
            }
            // For a closing way the document is looked at only while the window is still up; if it
            // closed wrongly, the visibility check above has already failed.
            if (!answer.goesOn && (!way.closes || window->isVisible())) {
                EXPECT_TRUE(document().isModified()) << what << ": the edit is kept";
            }
            // An empty saveAs equals no path, so the file must be absent for Cancel, Discard and
            // the cancelled dialog. It must be absent for the failing save too, whose path is
            // none/x.bmp.
            EXPECT_EQ(fs::exists(saved), answer.saveAs == saved) << what;
            stop();
        }
    }
}

TEST_F(Desktop, DroppedFilesOpenTheFirstAndOtherDropsAreRefused) {
    const fs::path first = writeBmp("first é.bmp", MarkedPicture(4, 3));
    const fs::path second = writeBmp("second.bmp", MarkedPicture(5, 3));
    ASSERT_TRUE(start());
    QWidget* window = &mainWindow();
    EXPECT_TRUE(window->acceptDrops());

    QMimeData text;
    text.setText("just words");
    EXPECT_FALSE(drop(&text));
    QMimeData web;
    // A URL that is not a local file is refused like plain text, and no picture opens.
    web.setUrls({QUrl("https://example.org/picture.bmp")});
    EXPECT_FALSE(drop(&web));
    EXPECT_FALSE(document().hasImage());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(first.string())),
                   QUrl::fromLocalFile(QString::fromStdString(second.string()))});
    EXPECT_TRUE(drop(&files));
    EXPECT_EQ(Title(mainWindow()), L"first é.bmp");

    // A refused file: the usual box, the picture kept; an edited one is offered for saving first.
    const fs::path bad = writeBmp("bad.bmp", Bytes{1, 2, 3});
    QMimeData refused;
    refused.setUrls({QUrl::fromLocalFile(QString::fromStdString(bad.string()))});
    run(Command::InvertRed);
    m_prompts.saveChangesAnswers = {QMessageBox::Discard};
    // The drop counts as taken although the file is then refused: the refusal is told in the box,
    // not by drop's result.
    EXPECT_TRUE(drop(&refused));
    EXPECT_EQ(m_prompts.saveChangesAsked.size(), 1u);
    // The list is not cleared in this test, so a count of one also shows that the text and web
    // drops brought up no box.
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text, ImageDocument::refusalMessage("bad.bmp").toStdWString());
    EXPECT_EQ(Title(mainWindow()), L"first é.bmp");
}

TEST_F(Desktop, HomeEndAndCtrlQ) {
    ASSERT_TRUE(start());
    QWidget* window = &mainWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    document().open(writeBmp("big.bmp", MarkedPicture(1500, 1200)), "big.bmp");
    setViewSize(400, 300);
    grabView();
    QScrollBar* across = imageView().horizontalScrollBar();
    QScrollBar* down = imageView().verticalScrollBar();
    across->setValue(300);
    down->setValue(200);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int x, y; // -1: the bar's maximum
    };
    // The keys act on the position the row before left. Plain End and Home move down and up only,
    // so x stays 300; with Ctrl both bars move.
    const Key keys[] = {{.key = Qt::Key_End, .modifiers = Qt::NoModifier, .x = 300, .y = -1},
                        {.key = Qt::Key_Home, .modifiers = Qt::NoModifier, .x = 300, .y = 0},
                        {.key = Qt::Key_End, .modifiers = Qt::ControlModifier, .x = -1, .y = -1},
                        {.key = Qt::Key_Home, .modifiers = Qt::ControlModifier, .x = 0, .y = 0}};
    for (const Key& k : keys) {
        QTest::keyClick(window, k.key, k.modifiers);
        EXPECT_EQ(across->value(), k.x < 0 ? across->maximum() : k.x) << k.key;
        EXPECT_EQ(down->value(), k.y < 0 ? down->maximum() : k.y) << k.key;
    }
    // A newly opened picture starts at its top-left corner.
    across->setValue(500);
    down->setValue(400);
    // This picture too is larger than the 400 by 300 view, so the bars keep a range and the zeros
    // below come from a reset, not from having nowhere to scroll.
    document().open(writeBmp("other.bmp", MarkedPicture(1400, 1100)), "other.bmp");
    grabView();
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(down->value(), 0);

    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Desktop, FileDialogsStartWhereThePictureIsOrWhereTheUserLastWas) {
    const fs::path pictures = m_folder / "Bilder";
    fs::create_directories(pictures);
    const fs::path picture = pictures / "p.bmp";
    writeBmp("Bilder/p.bmp", MarkedPicture(4, 3));
    ASSERT_TRUE(start());
    // This folder depends on the machine, so the checks ask just that it is named and exists.
    run(Command::Open); // no picture, no setting: the pictures folder or home
    ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
    EXPECT_FALSE(m_prompts.fileRequests[0].initialFolder.empty());
    EXPECT_TRUE(fs::is_directory(m_prompts.fileRequests[0].initialFolder));
    m_prompts.fileAnswers = {picture.wstring()};
    run(Command::Open);
    run(Command::Open); // now where the picture is
    run(Command::SaveBitmap);
    // The requests by index: 0 is the unanswered Open, 1 the one that picks p.bmp, 2 the Open
    // after it and 3 the save.
    ASSERT_EQ(m_prompts.fileRequests.size(), 4u);
    EXPECT_EQ(m_prompts.fileRequests[2].initialFolder, pictures.wstring() + L"/");
    EXPECT_FALSE(m_prompts.fileRequests[3].open);
    EXPECT_EQ(m_prompts.fileRequests[3].initialFolder, pictures.wstring() + L"/");
    EXPECT_EQ(m_prompts.fileRequests[3].initialName, L"p.bmp");
    // The next start, with no picture, remembers the folder of the last open.
    stop();
    ASSERT_TRUE(start());
    run(Command::Open);
    EXPECT_EQ(m_prompts.fileRequests.back().initialFolder, pictures.wstring() + L"/");
}

TEST_F(Desktop, TheWindowComesBackAsItWasLeft) {
    ASSERT_TRUE(start());
    auto* window = &mainWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->setGeometry(40, 50, 700, 500);
    QToolBar* toolBar = window->findChild<QToolBar*>();
    // Adding a toolbar the window already has moves it, here to the left edge, so that its place
    // differs from a fresh window's.
    window->addToolBar(Qt::LeftToolBarArea, toolBar);
    QApplication::processEvents();
    const QRect geometry = window->geometry();
    window->close();
    stop();

    ASSERT_TRUE(start());
    auto* again = &mainWindow();
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    // Only the size is compared, since a window manager may place the window where it likes.
    EXPECT_EQ(again->geometry().size(), geometry.size());
    EXPECT_EQ(again->toolBarArea(again->findChild<QToolBar*>()), Qt::LeftToolBarArea);
}

} // namespace
