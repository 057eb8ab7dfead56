// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The real Qt dialogs, driven by key presses as a person would.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "Version.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using RealDialogs = AppFixture;

TEST_F(RealDialogs, AboutBoxShowsItsTextAndClosesWithEnter) {
    ASSERT_TRUE(start());
    QString caption, text;
    QSize size;
    // Set up before the command runs, because the dialog has to be read and closed while it is
    // open. The results go out through the captured locals and are checked once it has closed.
    WhenModalShows([&](QWidget* modal) {
        caption = modal->windowTitle();
        size = modal->size();
        for (QLabel* label : modal->findChildren<QLabel*>()) {
            // Each label's text gets a line break, which is why the expected text ends in one.
            text += label->text() + "\n";
        }
        QTest::keyClick(modal, Qt::Key_Return);
    });
    run(Command::About);
    EXPECT_EQ(caption, "About author");
    EXPECT_EQ(text, QString("Tavrio. The Tavrio authors <tavrio@example.org>\nVersion ") +
                        kTavrioVersion + "\n");
    // 235 / 55 is about 4.3; asking only for more than 3 leaves room for the font and the style.
    EXPECT_GT(size.width(), size.height() * 3); // 235 x 55 dialog units
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RealDialogs, OpenDialogTakesAPathAndReturn) {
    ASSERT_TRUE(start());
    // With the seam in place the queued answers would stand in for the dialog. It is put back
    // right after the command.
    UiSeam::install(nullptr); // the real file dialog
    const auto file = writeBmp("typed.bmp", Picture3x2());
    QString filters;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters().join(";");
        // The object name Qt gives the name field of its own file dialog; a platform's native
        // dialog has no such child.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Set whole rather than typed key by key, so that no completion list takes the Return.
        name->setText(QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    });
    run(Command::Open);
    UiSeam::install(&m_seam);
    // Open offers bitmaps alone, unlike Save bitmap, which also lists PNG.
    EXPECT_EQ(filters, "Bitmap Files (*.bmp *.BMP)");
    EXPECT_EQ(document().title().toStdWString(),
              L"typed.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");
}

// A failed open must bring up a real message box, with the text that refusalMessage builds for the
// same name.
TEST_F(RealDialogs, RefusalMessageBoxNamesTheFile) {
    ASSERT_TRUE(start());
    UiSeam::install(nullptr);
    QString caption, text;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The file was never written, so the open fails, and the handler set above answers the box it
    // shows.
    document().open((m_folder / "nothing.bmp"), "nothing.bmp");
    UiSeam::install(&m_seam);
    EXPECT_EQ(caption, "Tavrio");
    EXPECT_EQ(text.toStdWString(), ImageDocument::refusalMessage("nothing.bmp").toStdWString());
}

} // namespace
