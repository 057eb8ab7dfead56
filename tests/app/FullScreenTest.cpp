// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// View, Full Screen: the picture alone on a dark background, and back to the window as it was.
#include "AppFixture.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace {

using FullScreen = AppFixture;

// The alpha byte is written out because the whole value, alpha included, is compared with what
// QImage::pixel returns.
constexpr QRgb kDark = 0xFF181818;

struct Bars {
    bool menu, tools, status;
    friend bool operator==(const Bars&, const Bars&) = default;
};

// Qt reports a widget as visible only while its window is shown too, so the window must be on
// screen first. It must also own a toolbar, since the result of findChild is dereferenced.
Bars ShownBars(const MainWindow& window) {
    return {window.menuBar()->isVisible(), window.findChild<QToolBar*>()->isVisible(),
            window.statusBar()->isVisible()};
}

TEST_F(FullScreen, ThePictureAloneFittedOnDarkThenF11OrEscapeBringBackTheWindow) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_TRUE(document().open(writeBmp("big.bmp", MarkedPicture(3000, 2000)), "big.bmp"));
    // Taken once, before the first key, so that both ways of leaving are held to the same size.
    const QSize windowed = mainWindow().size();
    ASSERT_EQ(imageView().zoom(), 1);
    const QRgb windowBackground = grabView().pixel(0, 0);
    // Fit to Window is off: the picture fills the view at 100 %.
    EXPECT_NE(windowBackground, kDark);

    struct Leave {
        const char* name;
        Qt::Key key;
    };
    const Leave leaves[] = {{.name = "F11", .key = Qt::Key_F11},
                            {.name = "Escape", .key = Qt::Key_Escape}};
    // Each round starts from the window the round before brought back, so the second also checks
    // that full screen can be entered again.
    for (const Leave& leave : leaves) {
        QTest::keyClick(&mainWindow(), Qt::Key_F11);
        QApplication::processEvents();
        EXPECT_TRUE(mainWindow().windowState() & Qt::WindowFullScreen) << leave.name;
        EXPECT_TRUE(mainWindow().action(Command::FullScreen)->isChecked());
        EXPECT_EQ(ShownBars(mainWindow()), (Bars{false, false, false}));
        // Fitted: the whole picture, never enlarged, with the dark background beside it.
        EXPECT_LT(imageView().zoom(), 1);
        const QImage shown = grabView();
        // A fitted picture leaves its bands either at the sides or above and below, depending on
        // the shape of the view, so one dark corner of the three is enough.
        EXPECT_TRUE(shown.pixel(0, 0) == kDark ||
                    shown.pixel(shown.width() - 1, shown.height() - 1) == kDark ||
                    shown.pixel(0, shown.height() - 1) == kDark)
            << std::hex << shown.pixel(0, 0);
        // The centre lies inside the picture whichever way the bands fall, so this tells a drawn
        // picture from a view that is merely dark.
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), kMarkFill);

        QTest::keyClick(&mainWindow(), leave.key);
        QApplication::processEvents();
        EXPECT_FALSE(mainWindow().windowState() & Qt::WindowFullScreen) << leave.name;
        EXPECT_FALSE(mainWindow().action(Command::FullScreen)->isChecked());
        EXPECT_EQ(ShownBars(mainWindow()), (Bars{true, true, true})) << leave.name;
        EXPECT_EQ(imageView().zoom(), 1) << leave.name;
        EXPECT_EQ(mainWindow().size(), windowed) << leave.name;
    }
}

TEST_F(FullScreen, AChosenZoomStaysAndTheKeysKeepWorking) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    run(Command::Toolbar); // hidden before: hidden after
    ASSERT_TRUE(document().open(writeBmp("a.bmp", MarkedPicture(3000, 2000)), "a.bmp"));
    writeBmp("b.bmp", MarkedPicture(20, 10));
    // Unlike the untouched 100 % of the test above, this zoom is asked for, and entering full
    // screen must not replace it with a fitted one.
    run(Command::ZoomIn);
    const double chosen = imageView().zoom();
    run(Command::FullScreen);
    EXPECT_EQ(imageView().zoom(), chosen);
    QTest::keyClick(&mainWindow(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(imageView().zoom(), chosen);
    // This edits the picture, so that moving on with Space below meets the question about unsaved
    // changes.
    QTest::keyClick(&mainWindow(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(document().isModified());
    // The answer has to be queued before the key is sent. Discard lets the move to b.bmp go ahead.
    m_prompts.saveChangesAnswers = {QMessageBox::Discard};
    QTest::keyClick(&mainWindow(), Qt::Key_Space);
    EXPECT_EQ(document().name(), "b.bmp");
    // The same command that entered full screen leaves it. The toolbar, switched off at the start,
    // must not come back with the other bars.
    run(Command::FullScreen);
    EXPECT_EQ(ShownBars(mainWindow()), (Bars{true, false, true}));
}

} // namespace
