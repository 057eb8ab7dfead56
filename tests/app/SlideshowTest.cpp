// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// View, Slideshow: the files Next walks in full screen, paused by Space, ended by Escape or F5.
#include "Slideshow.h"

#include "AppFixture.h"
#include "ImageDocument.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using SlideshowTest = AppFixture;

// The file name alone is compared, so the tests need not know the path of the folder they run in.
std::wstring Shown(const ImageDocument& document) {
    return document.imagePath().filename().wstring();
}

TEST_F(SlideshowTest, WalksWhatNextWalksInFullScreenPausesAndGivesTheWindowBack) {
    // The names tell number order from text order: as text, p10 would come before p2, but the walk
    // below expects p1, p2, p10.
    for (const char* name : {"p1.bmp", "p2.bmp", "p10.bmp"}) {
        writeBmp(name, MarkedPicture(40, 30));
    }
    ASSERT_TRUE(start({(m_folder / "p1.bmp").wstring()}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    // The window gets a known place and size, and its events are handled before the geometry is
    // read, since that reading is compared again once full screen is left.
    mainWindow().setGeometry(120, 90, 500, 400);
    QApplication::processEvents();
    const QRect before = mainWindow().geometry();
    Slideshow& slideshow = mainWindow().slideshow();
    slideshow.setInterval(60ms);
    run(Command::Slideshow);
    EXPECT_TRUE(slideshow.isOn());
    EXPECT_TRUE(mainWindow().action(Command::Slideshow)->isChecked());
    EXPECT_TRUE(mainWindow().windowState() & Qt::WindowFullScreen);
    // These checks poll until the name turns up, so the test relies on the order of the pictures
    // and not on exact timing.
    QTRY_COMPARE(Shown(document()), std::wstring(L"p2.bmp"));
    QTRY_COMPARE(Shown(document()), std::wstring(L"p10.bmp"));
    QTRY_COMPARE(Shown(document()), std::wstring(L"p1.bmp")); // round again, as Next goes

    QTest::keyClick(&mainWindow(), Qt::Key_Space);
    EXPECT_TRUE(slideshow.isPaused());
    // Whichever picture is up when the pause takes hold will do. The 300 ms wait spans five
    // intervals of 60 ms, so a timer still running would have changed it.
    const std::wstring paused = Shown(document());
    QTest::qWait(300);
    EXPECT_EQ(Shown(document()), paused);
    QTest::keyClick(&mainWindow(), Qt::Key_Space);
    EXPECT_FALSE(slideshow.isPaused());
    QTRY_VERIFY(Shown(document()) != paused);

    QTest::keyClick(&mainWindow(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(slideshow.isOn());
    EXPECT_FALSE(mainWindow().action(Command::Slideshow)->isChecked());
    EXPECT_FALSE(mainWindow().windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(mainWindow().geometry(), before);
    const std::wstring last = Shown(document());
    // More than three intervals pass here, which shows that ending the slideshow also ended its
    // steps.
    QTest::qWait(200);
    EXPECT_EQ(Shown(document()), last);
    // Space and Escape are Next and Leave Full Screen's again.
    QTest::keyClick(&mainWindow(), Qt::Key_Space);
    EXPECT_NE(Shown(document()), last);
}

// An edit pauses the slideshow; going on asks about it once, and a Cancel keeps the picture and
// the pause.
TEST_F(SlideshowTest, AnEditPausesItAndGoingOnAsksAboutTheEditOnce) {
    writeBmp("a.bmp", MarkedPicture(20, 20));
    writeBmp("b.bmp", MarkedPicture(20, 20));
    ASSERT_TRUE(start({(m_folder / "a.bmp").wstring()}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    Slideshow& slideshow = mainWindow().slideshow();
    slideshow.setInterval(40ms);
    run(Command::Slideshow);
    // The flip leaves the picture with an unsaved change, which a move to b.bmp would have to ask
    // about.
    run(Command::FlipX);
    EXPECT_TRUE(slideshow.isPaused());
    // Five intervals of 40 ms go by. Paused, the slideshow makes no move, so no question comes up.
    QTest::qWait(200);
    EXPECT_TRUE(m_prompts.saveChangesAsked.empty());
    EXPECT_EQ(Shown(document()), L"a.bmp");
    QTest::keyClick(&mainWindow(), Qt::Key_Space); // on, and Cancel when asked
    QTRY_COMPARE(m_prompts.saveChangesAsked.size(), 1u);
    // The Cancel has to pause the slideshow again: if it ran on, each of the next intervals would
    // bring up the same question and the count would pass 1.
    QTest::qWait(200);
    EXPECT_EQ(m_prompts.saveChangesAsked.size(), 1u);
    EXPECT_TRUE(slideshow.isPaused());
    EXPECT_EQ(Shown(document()), L"a.bmp");
    // The answer is queued before the key is pressed, because the question comes from the step
    // that Space sets going. Discard drops the flip, so the walk reaches b.bmp and stays unpaused.
    m_prompts.saveChangesAnswers.push_back(QMessageBox::Discard);
    QTest::keyClick(&mainWindow(), Qt::Key_Space);
    QTRY_COMPARE(Shown(document()), std::wstring(L"b.bmp"));
    EXPECT_FALSE(slideshow.isPaused());
}

TEST_F(SlideshowTest, StartedInFullScreenF5EndsItThereAndTheIntervalIsRemembered) {
    writeBmp("a.bmp", MarkedPicture(20, 20));
    writeBmp("b.bmp", MarkedPicture(20, 20));
    ASSERT_TRUE(start({(m_folder / "a.bmp").wstring()}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    // Nothing has been chosen yet, so this is the interval the program starts with.
    EXPECT_EQ(mainWindow().slideshow().interval(), 5s);
    EXPECT_TRUE(mainWindow().action(Command::SlideshowEvery5Seconds)->isChecked());
    run(Command::SlideshowEvery10Seconds);
    EXPECT_EQ(mainWindow().slideshow().interval(), 10s);
    EXPECT_TRUE(mainWindow().action(Command::SlideshowEvery10Seconds)->isChecked());
    EXPECT_FALSE(mainWindow().action(Command::SlideshowEvery5Seconds)->isChecked());

    // Full screen is entered before the slideshow here, so F5 ends only the slideshow and the
    // window stays as it was. In the first test the slideshow itself had brought full screen, and
    // ending it took that away.
    run(Command::FullScreen);
    QTest::keyClick(&mainWindow(), Qt::Key_F5);
    EXPECT_TRUE(mainWindow().slideshow().isOn());
    QTest::keyClick(&mainWindow(), Qt::Key_F5);
    EXPECT_FALSE(mainWindow().slideshow().isOn());
    EXPECT_TRUE(mainWindow().windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(Shown(document()), L"a.bmp"); // ten seconds are not up
    QTest::keyClick(&mainWindow(), Qt::Key_Escape);
    EXPECT_FALSE(mainWindow().windowState() & Qt::WindowFullScreen);

    // The second start has to find the ten seconds in what the first run stored, as nothing sets
    // the interval again.
    stop();
    ASSERT_TRUE(start());
    EXPECT_EQ(mainWindow().slideshow().interval(), 10s);
    EXPECT_TRUE(mainWindow().action(Command::SlideshowEvery10Seconds)->isChecked());
    EXPECT_FALSE(mainWindow().action(Command::Slideshow)->isEnabled()); // no picture
}

} // namespace
