// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The status bar's zoom box: zooms typed into it, steps picked from its list, and text it cannot
// read.
#include "AppFixture.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "ViewGeometry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <optional>

namespace {

class TypedZoom : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        mainWindow().resize(900, 600); // room for every pane
        QApplication::processEvents();
        box = mainWindow().findChild<QComboBox*>("zoom");
        ASSERT_NE(box, nullptr);
    }
    // The picture at 200 %, Fit to Window off.
    void openAtTwice() {
        ASSERT_TRUE(document().open(writeBmp("p.bmp", MarkedPicture(2000, 1500)), "p.bmp"));
        run(Command::ActualSize);
        run(Command::ZoomIn);
        run(Command::ZoomIn);
        ASSERT_EQ(imageView().zoom(), 2);
    }
    // Clicked into, its text replaced by typing.
    void type(const QString& text) const {
        QLineEdit* edit = box->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    QComboBox* box = nullptr;
};

TEST_F(TypedZoom, TakesAPercentageOneOrFAsEogDoesAndGivesBackBadText) {
    openAtTwice();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentText(), "200%");
    const struct {
        const char* typed;
        std::optional<double> zoom; // none: fitted
        const char* shown;          // null: the fitted zoom
        bool read = true;
    } cases[] = {
        {.typed = "150", .zoom = 1.5, .shown = "150%"},
        {.typed = "150%", .zoom = 1.5, .shown = "150%"},
        {.typed = " 75 % ", .zoom = 0.75, .shown = "75%"},
        {.typed = "12.5", .zoom = 0.125, .shown = "13%"},
        {.typed = "1", .zoom = 1, .shown = "100%"},
        {.typed = "F", .zoom = std::nullopt, .shown = nullptr},
        {.typed = "f", .zoom = std::nullopt, .shown = nullptr},
        {.typed = "400", .zoom = 4, .shown = "400%"},
        // Beyond the steps: the nearest end of them.
        {.typed = "5000", .zoom = 32, .shown = "3200%"},
        {.typed = "1%", .zoom = 1.0 / 32, .shown = "3%"},
        // Text that names no zoom: the zoom stays, and the box shows it again.
        {.typed = "", .zoom = 2, .shown = "200%", .read = false},
        {.typed = "abc", .zoom = 2, .shown = "200%", .read = false},
        {.typed = "0", .zoom = 2, .shown = "200%", .read = false},
        {.typed = "-50", .zoom = 2, .shown = "200%", .read = false},
        {.typed = "1e999", .zoom = 2, .shown = "200%", .read = false},
        {.typed = "150%%", .zoom = 2, .shown = "200%", .read = false},
        {.typed = "Fit", .zoom = 2, .shown = "200%", .read = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        run(Command::ActualSize);
        run(Command::ZoomIn);
        run(Command::ZoomIn);
        type(c.typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(imageView().isFitToWindow(), !c.zoom.has_value());
        if (c.zoom) {
            EXPECT_DOUBLE_EQ(imageView().zoom(), *c.zoom);
        }
        EXPECT_EQ(box->currentText(),
                  c.shown != nullptr ? QString(c.shown) : ZoomText(imageView().zoom()));
        // Once read, the keys go back to the view, for Left and Right; else the text is there to
        // be mended.
        EXPECT_EQ(QApplication::focusWidget() == &imageView(), c.read);
    }
}

// Leaving the box without Return gives back the zoom shown; what is being typed is not taken
// from under the fingers when the window's size changes the fitted zoom, or the message changes.
TEST_F(TypedZoom, LeavingItWithoutReturnTakesNothing) {
    openAtTwice();
    run(Command::FitToWindow);
    const QString fitted = box->currentText();
    type("300");
    mainWindow().resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(box->currentText(), "300");
    // Nor does a prompt in the message beside it, which lays the panes out again.
    mainWindow().action(Command::Open)->hover();
    QApplication::processEvents();
    EXPECT_EQ(box->currentText(), "300");
    EXPECT_TRUE(box->lineEdit()->hasFocus());
    QTest::mouseClick(imageView().viewport(), Qt::LeftButton);
    imageView().setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(imageView().isFitToWindow());
    EXPECT_NE(box->currentText(), "300");
    EXPECT_EQ(box->currentText(), ZoomText(imageView().zoom()));
    EXPECT_NE(box->currentText(), fitted); // the smaller window's fitted zoom

    // Escape too: the keys go back to the view, and full screen's Escape is not taken for it.
    const QString shown = box->currentText();
    type("250");
    QTest::keyClick(box->lineEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(box->currentText(), shown);
    EXPECT_TRUE(imageView().isFitToWindow());
    EXPECT_EQ(QApplication::focusWidget(), &imageView());
}

// Its list holds Fit to Window and the steps of Zoom In and Out; a click on one takes it.
TEST_F(TypedZoom, AStepOrFitPickedFromItsListIsTaken) {
    openAtTwice();
    ASSERT_EQ(box->count(), 22);
    EXPECT_EQ(box->itemText(0), "Fit to Window");
    EXPECT_EQ(box->itemText(1), "3%");
    EXPECT_EQ(box->itemText(11), "100%");
    EXPECT_EQ(box->itemText(21), "3200%");
    const auto pick = [this](const QString& item) {
        box->showPopup();
        QApplication::processEvents();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        const QModelIndex index = list->model()->index(box->findText(item), 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QApplication::processEvents();
    };
    pick("50%");
    EXPECT_EQ(imageView().zoom(), 0.5);
    EXPECT_EQ(box->currentText(), "50%");
    pick("Fit to Window");
    EXPECT_TRUE(imageView().isFitToWindow());
    EXPECT_EQ(box->currentText(), ZoomText(imageView().zoom()));
    pick("800%");
    EXPECT_FALSE(imageView().isFitToWindow());
    EXPECT_EQ(imageView().zoom(), 8);
}

TEST_F(TypedZoom, WithoutAPictureItIsEmptyAndDisabled) {
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->currentText(), "");
    openAtTwice();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->currentText(), "200%");
}

} // namespace
