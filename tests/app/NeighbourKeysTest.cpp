// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The keys of the neighbouring pictures beside Space and Backspace, at any zoom, and the keys
// that still scroll.
#include "AppFixture.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

class NeighbourKeys : public AppFixture {
protected:
    void SetUp() override {
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
            writeBmp(name, MarkedPicture(1200, 900));
        }
        ASSERT_TRUE(start({(m_folder / "b.bmp").wstring()}));
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        setViewSize(400, 300);
    }
    // Pressed where the keys go: the view has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    QPoint scroll() const {
        return {imageView().horizontalScrollBar()->value(),
                imageView().verticalScrollBar()->value()};
    }
};

TEST_F(NeighbourKeys, LeftRightPageUpAndPageDownGoToTheNeighboursFittedOrZoomedIn) {
    ASSERT_EQ(QApplication::focusWidget(), &imageView());
    const struct {
        Qt::Key key;
        const char* shown; // from b.bmp
    } cases[] = {
        {.key = Qt::Key_Right, .shown = "c.bmp"},    {.key = Qt::Key_Left, .shown = "a.bmp"},
        {.key = Qt::Key_PageDown, .shown = "c.bmp"}, {.key = Qt::Key_PageUp, .shown = "a.bmp"},
        {.key = Qt::Key_Space, .shown = "c.bmp"},    {.key = Qt::Key_Backspace, .shown = "a.bmp"},
    };
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "fitted" : "zoomed in");
        if (fitted != imageView().isFitToWindow()) {
            run(Command::FitToWindow);
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shown);
            document().open(m_folder / "b.bmp", "b.bmp");
            if (!fitted) {
                run(Command::ZoomIn);
                run(Command::ZoomIn);
                imageView().horizontalScrollBar()->setValue(300);
                imageView().verticalScrollBar()->setValue(200);
                ASSERT_EQ(scroll(), QPoint(300, 200));
            }
            press(c.key);
            EXPECT_EQ(document().name().toStdString(), c.shown);
        }
    }
}

// Up and Down scroll as before; with Ctrl, Left and Right scroll sideways by a tenth of the view
// and Page Up and Page Down by a view; none of them changes the picture.
TEST_F(NeighbourKeys, UpDownAndTheCtrlKeysScroll) {
    run(Command::ActualSize);
    imageView().horizontalScrollBar()->setValue(400);
    imageView().verticalScrollBar()->setValue(300);
    const QSize view = imageView().viewSizeInDevicePixels();
    const int step = view.width() / 10, rowStep = view.height() / 10;
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = {};
        QPoint moved;
    } cases[] = {
        {.name = "Down", .key = Qt::Key_Down, .moved = {0, rowStep}},
        {.name = "Up", .key = Qt::Key_Up, .moved = {0, -rowStep}},
        {.name = "Ctrl+Right",
         .key = Qt::Key_Right,
         .modifiers = Qt::ControlModifier,
         .moved = {step, 0}},
        {.name = "Ctrl+Left",
         .key = Qt::Key_Left,
         .modifiers = Qt::ControlModifier,
         .moved = {-step, 0}},
        {.name = "Ctrl+Page Down",
         .key = Qt::Key_PageDown,
         .modifiers = Qt::ControlModifier,
         .moved = {view.width(), 0}},
        {.name = "Ctrl+Page Up",
         .key = Qt::Key_PageUp,
         .modifiers = Qt::ControlModifier,
         .moved = {-view.width(), 0}},
    };
    for (const auto& c : cases) {
        const QPoint before = scroll();
        press(c.key, c.modifiers);
        EXPECT_EQ(scroll() - before, c.moved) << c.name;
        EXPECT_EQ(document().name(), "b.bmp") << c.name;
        EXPECT_FALSE(document().isModified()) << c.name;
    }
    // Ctrl+Shift+Right stays the rotation.
    press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().image().width(), 900);
}

} // namespace
