// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Undo and Redo over every edit, the mark of an edited picture, and quarter turns in the view.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "RecentFiles.h"
#include "ViewGeometry.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>
#include <functional>

namespace fs = std::filesystem;

namespace {

using EditHistory = AppFixture;

const Command kEdits[] = {Command::FlipX,           Command::FlipY,
                          Command::RotateClockwise, Command::RotateCounterClockwise,
                          Command::InvertRed,       Command::InvertGreen,
                          Command::InvertBlue};

// Every edit, then every one undone back to the picture as it was opened, then redone forward
// again to the same pixels, with the title's mark on exactly when the picture differs from its
// file.
TEST_F(EditHistory, UndoGoesBackToTheOpenedPictureAndRedoForwardAgain) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("c.bmp", CoordinateFile(7, 4)), "c.bmp"));
    const Bytes opened = BlockBytes(document().image());
    EXPECT_EQ(windowTitle().find(L'*'), std::wstring::npos);
    std::vector<Bytes> steps = {opened};
    for (const Command edit : kEdits) {
        run(edit);
        steps.push_back(BlockBytes(document().image()));
        EXPECT_NE(windowTitle().find(L"c.bmp*["), std::wstring::npos);
    }
    run(Command::FlipX); // and the same edit twice: two steps that cancel
    run(Command::FlipX);
    EXPECT_EQ(BlockBytes(document().image()), steps.back());
    EXPECT_EQ(mainWindow().action(Command::Undo)->text(), "&Undo Flip X");
    run(Command::Undo);
    run(Command::Undo);
    for (std::size_t i = steps.size() - 1; i > 0; --i) {
        EXPECT_EQ(BlockBytes(document().image()), steps[i]) << i;
        run(Command::Undo);
    }
    EXPECT_EQ(BlockBytes(document().image()), opened);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(windowTitle(), L"c.bmp[7x4 | 24bpp | Not compressed | Not flipped | Not Indexed] - "
                             L"Tavrio");
    EXPECT_FALSE(mainWindow().action(Command::Undo)->isEnabled());
    EXPECT_EQ(mainWindow().action(Command::Redo)->text(), "&Redo Flip X");
    for (std::size_t i = 1; i < steps.size(); ++i) {
        run(Command::Redo);
        EXPECT_EQ(BlockBytes(document().image()), steps[i]) << i;
    }
    EXPECT_TRUE(document().isModified());
}

// Undoing back to what was saved clears the mark; past it, the mark is back. Another picture
// starts a new history.
TEST_F(EditHistory, TheSavedStateIsWhereTheMarkGoes) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("c.bmp", CoordinateFile(5, 3)), "c.bmp"));
    run(Command::RotateClockwise);
    m_prompts.fileAnswers = {(m_folder / "turned.bmp").wstring()};
    run(Command::SaveBitmap);
    EXPECT_FALSE(document().isModified());
    run(Command::InvertGreen);
    EXPECT_TRUE(document().isModified());
    run(Command::Undo);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(windowTitle().find(L'*'), std::wstring::npos);
    run(Command::Undo); // before the turn: not what the file holds
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().image().width(), 5);
    ASSERT_TRUE(document().open(m_folder / "turned.bmp", "turned.bmp"));
    EXPECT_FALSE(mainWindow().action(Command::Undo)->isEnabled());
    EXPECT_FALSE(mainWindow().action(Command::Redo)->isEnabled());
}

// Whatever was shown before, and however it was let go, the picture that comes next has its own
// mark: a file starts unedited with nothing to undo, and nothing later asks about it. A pasted
// picture counts as edited until it is saved.
TEST_F(EditHistory, EveryWayInStartsTheMarkAfresh) {
    const fs::path a = m_folder / "a.bmp";
    const fs::path b = m_folder / "b.bmp";
    const fs::path c = m_folder / "c.bmp";
    QImage green(3, 2, QImage::Format_RGB32);
    green.fill(Qt::green);
    // Each way in after each picture before it, let go with Discard; the ways that go on from a
    // file open a.bmp first.
    const auto openA = [this, a] {
        m_prompts.fileAnswers = {a.wstring()};
        run(Command::Open);
    };
    const struct {
        const char* way;
        bool fromA; // a.bmp is opened first, to go on from
        std::function<void()> act;
        const char* shown;
        bool edited;
    } ways[] = {
        {.way = "Open", .fromA = false, .act = openA, .shown = "a.bmp", .edited = false},
        {.way = "Recent Files",
         .fromA = false,
         .act = [this] { recentItems().at(1)->trigger(); },
         .shown = "b.bmp",
         .edited = false},
        {.way = "a drop",
         .fromA = false,
         .act =
             [this, c] {
                 QMimeData files;
                 files.setUrls({QUrl::fromLocalFile(QString::fromStdString(c.string()))});
                 drop(&files);
             },
         .shown = "c.bmp",
         .edited = false},
        {.way = "Next",
         .fromA = true,
         .act = [this] { run(Command::NextFile); },
         .shown = "b.bmp",
         .edited = false},
        {.way = "Previous",
         .fromA = true,
         .act = [this] { run(Command::PreviousFile); },
         .shown = "c.bmp",
         .edited = false},
        {.way = "after Trash",
         .fromA = true,
         .act =
             [this] {
                 m_prompts.trashAnswers = {true};
                 run(Command::MoveToTrash);
             },
         .shown = "b.bmp",
         .edited = false},
        {.way = "Paste",
         .fromA = false,
         .act = [this] { run(Command::Paste); },
         .shown = "Pasted",
         .edited = true},
    };
    const struct {
        const char* what;
        std::function<void()> act;
    } befores[] = {
        {.what = "a pasted picture", .act = [this] { run(Command::Paste); }},
        {.what = "a pasted picture, turned and turned back",
         .act =
             [this] {
                 run(Command::Paste);
                 run(Command::RotateClockwise);
                 run(Command::Undo);
             }},
        {.what = "an opened picture, flipped",
         .act =
             [this, b] {
                 document().open(b, "b.bmp");
                 run(Command::FlipX);
             }},
    };
    for (const auto& before : befores) {
        for (const auto& way : ways) {
            const std::string what = std::string(before.what) + ", then " + way.way;
            for (const fs::path& file : {a, b, c}) {
                writeBmp(file.filename().string(), MarkedPicture(4, 3)); // the trash took one
            }
            ASSERT_TRUE(start()) << what;
            for (const fs::path& file : {b, a}) {
                AddToRecentFiles(file);
            }
            QApplication::clipboard()->setImage(green);
            before.act();
            m_prompts.saveChangesAnswers.assign(4, QMessageBox::Discard);
            if (way.fromA) {
                openA();
            }
            way.act();
            EXPECT_EQ(document().name().toStdString(), way.shown) << what;
            EXPECT_EQ(document().isModified(), way.edited) << what;
            EXPECT_EQ(windowTitle().find(L'*') != std::wstring::npos, way.edited) << what;
            EXPECT_FALSE(mainWindow().action(Command::Undo)->isEnabled()) << what;
            EXPECT_FALSE(mainWindow().action(Command::Redo)->isEnabled()) << what;
            if (!way.edited) {
                // Next, Open and closing the window go on without a question.
                m_prompts.saveChangesAsked.clear();
                m_prompts.saveChangesAnswers.clear();
                run(Command::NextFile);
                m_prompts.fileAnswers = {b.wstring()};
                run(Command::Open);
                EXPECT_EQ(document().name().toStdString(), "b.bmp") << what;
                EXPECT_TRUE(mainWindow().close()) << what;
                EXPECT_EQ(m_prompts.saveChangesAsked, std::vector<std::wstring>()) << what;
            }
            stop();
        }
    }
}

// The window's turns are the model's, so that what it saves is what tavrio-cli writes.
TEST_F(EditHistory, TurnsInTheWindowAreTheModelsTurns) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("c.bmp", CoordinateFile(9, 4));
    ASSERT_TRUE(document().open(file, "c.bmp"));
    run(Command::RotateClockwise);
    BmpImage expected = BmpImage::loadFromFile(file);
    expected.rotateClockwise();
    EXPECT_EQ(BlockBytes(document().image()), BlockBytes(expected));
    run(Command::RotateCounterClockwise);
    run(Command::RotateCounterClockwise);
    expected.rotateCounterClockwise();
    expected.rotateCounterClockwise();
    EXPECT_EQ(BlockBytes(document().image()), BlockBytes(expected));
}

// The title's size is the picture's as it stands: a quarter turn swaps it, and so does its undo.
TEST_F(EditHistory, TheTitlesSizeFollowsThePicture) {
    struct Step {
        Command command;
        std::wstring title;
    };
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("c.bmp", MarkedPicture(640, 480)), "c.bmp"));
    const std::wstring file = L" | 24bpp | Not compressed | Not flipped | Not Indexed] - Tavrio";
    EXPECT_EQ(windowTitle(), L"c.bmp[640x480" + file);
    const Step steps[] = {{.command = Command::RotateClockwise, .title = L"480x640"},
                          {.command = Command::FlipX, .title = L"480x640"},
                          {.command = Command::RotateCounterClockwise, .title = L"640x480"},
                          {.command = Command::Undo, .title = L"480x640"},
                          {.command = Command::Undo, .title = L"480x640"},
                          {.command = Command::Undo, .title = L"640x480"},
                          {.command = Command::Redo, .title = L"480x640"}};
    for (const Step& step : steps) {
        run(step.command);
        const std::wstring mark = document().isModified() ? L"*" : L"";
        EXPECT_EQ(windowTitle(), L"c.bmp" + mark + L"[" + step.title + file)
            << mainWindow().action(step.command)->text().toStdString();
    }
}

TEST(ViewGeometry, ATurnKeepsThePointAtTheViewsCentre) {
    struct Case {
        const char* name;
        QSize image;
        double zoom;
        QSize view;
        QPoint scroll;
        bool clockwise;
        QPoint expected;
    };
    const Case cases[] = {
        // 1000 x 400 at 1, the view's centre at (150, 100): 0.15 of the way along, a
        // quarter down. Clockwise, it is three quarters along and 0.15 down.
        {.name = "clockwise",
         .image = {1000, 400},
         .zoom = 1,
         .view = {200, 200},
         .scroll = {50, 0},
         .clockwise = true,
         .expected = {200, 50}},
        {.name = "counter-clockwise",
         .image = {1000, 400},
         .zoom = 1,
         .view = {200, 200},
         .scroll = {50, 0},
         .clockwise = false,
         .expected = {0, 750}},
        {.name = "at 2",
         .image = {1000, 400},
         .zoom = 2,
         .view = {200, 200},
         .scroll = {100, 0},
         .clockwise = true,
         .expected = {600, 100}},
        // An axis that fits is at its middle.
        {.name = "fitting",
         .image = {100, 100},
         .zoom = 1,
         .view = {200, 200},
         .scroll = {0, 0},
         .clockwise = true,
         .expected = {-50, -50}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollAfterTurn(c.image, c.zoom, c.view, c.scroll, c.clockwise), c.expected)
            << c.name;
    }
}

// In the window: the zoom stays, and so does the picture's point at the centre.
TEST_F(EditHistory, TheViewKeepsItsZoomAndCentreThroughATurn) {
    ASSERT_TRUE(start());
    setViewSize(300, 200);
    ASSERT_TRUE(document().open(writeBmp("wide.bmp", MarkedPicture(1200, 500)), "wide.bmp"));
    run(Command::ZoomIn);
    const double zoom = imageView().zoom();
    // The top-left corner: the view's centre half the view's width in from the left edge.
    imageView().horizontalScrollBar()->setValue(0);
    imageView().verticalScrollBar()->setValue(0);
    grabView();
    const int fromTheLeft = imageView().viewport()->width() / 2;
    run(Command::RotateClockwise);
    grabView();
    EXPECT_EQ(imageView().zoom(), zoom);
    // That corner is the top-right one now, and the point at the centre as far down from the top
    // as it was in from the left.
    EXPECT_EQ(imageView().horizontalScrollBar()->value(),
              imageView().horizontalScrollBar()->maximum());
    EXPECT_NEAR(imageView().verticalScrollBar()->value(),
                fromTheLeft - imageView().viewport()->height() / 2, 2);
}

} // namespace
