// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The real Qt dialogs, driven by key presses as a person would.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "DialogPrompts.h"
#include "ImageDocument.h"
#include "LittleEndian.h"
#include "MainWindow.h"
#include "RecentFiles.h"
#include "Version.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The window asks through Qt's own dialogs, as the program does.
class RealDialogs : public AppFixture {
protected:
    bool startWithRealDialogs() { return start({}, &m_dialogs); }

    DialogPrompts m_dialogs;
};

TEST_F(RealDialogs, AboutBoxShowsItsTextAndClosesWithEnter) {
    ASSERT_TRUE(startWithRealDialogs());
    QString caption, text;
    QSize size;
    WhenModalShows([&](QWidget* modal) {
        caption = modal->windowTitle();
        size = modal->size();
        for (QLabel* label : modal->findChildren<QLabel*>()) {
            text += label->text() + "\n";
        }
        QTest::keyClick(modal, Qt::Key_Return);
    });
    run(Command::About);
    EXPECT_EQ(caption, "About author");
    EXPECT_EQ(text, QString("Tavrio. The Tavrio authors <tavrio@example.org>\nVersion ") +
                        kTavrioVersion + "\n");
    EXPECT_GT(size.width(), size.height() * 3); // 235 x 55 dialog units
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RealDialogs, OpenDialogTakesAPathAndReturn) {
    ASSERT_TRUE(startWithRealDialogs());
    const auto file = writeBmp("typed.bmp", Picture3x2());
    QString filters;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters().join(";");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Set whole rather than typed key by key, so that no completion list takes the Return.
        name->setText(QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    });
    run(Command::Open);
    EXPECT_EQ(filters, "Bitmap Files (*.bmp *.BMP)");
    EXPECT_EQ(document().title().toStdWString(),
              L"typed.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");
}

TEST_F(RealDialogs, RefusalMessageBoxNamesTheFile) {
    ASSERT_TRUE(startWithRealDialogs());
    QString caption, text;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    document().open((m_folder / "nothing.bmp"), "nothing.bmp");
    EXPECT_EQ(caption, "Tavrio");
    EXPECT_EQ(text.toStdWString(), ImageDocument::refusalMessage("nothing.bmp").toStdWString());
}

// However long the path or the name it tells of, a box stays within the screen with its button
// on it, and the path keeps its start and its end.
TEST_F(RealDialogs, AMessageBoxNeverGrowsPastTheScreen) {
    std::string plain = "/photos";
    std::string spaced = "/Bilder ä";
    while (plain.size() < 6000) {
        plain += "/" + std::string(200, 'p');
        spaced += "/Urlaub am Meer " + std::to_string(plain.size());
    }
    const std::string lines = [] {
        std::string name;
        for (int i = 0; i < 80; ++i) {
            name += "ln\n";
        }
        return name + "end.bmp";
    }();
    const auto goneFrom = [this](const std::string& folder) {
        return [this, folder] {
            AddToRecentFiles(folder + "/gone.bmp");
            recentItems().front()->trigger();
        };
    };
    const struct {
        const char* box;
        std::function<void()> act;
        std::string start, end; // what the box keeps of the path
    } cases[] = {
        {.box = "a 6,000-character path of a recent file that has gone",
         .act = goneFrom(plain),
         .start = "/photos/ppp",
         .end = "ppp/gone.bmp"},
        {.box = "a 6,000-character path with spaces",
         .act = goneFrom(spaced),
         .start = "/Bilder ä/Urlaub",
         .end = "/gone.bmp"},
        {.box = "a name of eighty lines that is refused",
         .act =
             [this, lines] {
                 const std::filesystem::path file = writeBmp(lines, Bytes{1, 2, 3});
                 ASSERT_TRUE(std::filesystem::exists(file));
                 document().open(file, QString::fromStdString(lines));
             },
         .start = "ln\nln",
         .end = "end.bmp"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(startWithRealDialogs()) << c.box;
        QRect box;
        QRect button;
        QRect screen;
        QString text;
        WhenModalShows([&](QWidget* modal) {
            auto* shown = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(shown, nullptr);
            QApplication::processEvents();
            box = shown->frameGeometry();
            QWidget* ok = shown->buttons().front();
            button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            screen = shown->screen()->availableGeometry();
            text = shown->text() + "\n" + shown->informativeText();
            QTest::keyClick(shown, Qt::Key_Return);
        });
        c.act();
        EXPECT_LE(box.height(), screen.height()) << c.box;
        EXPECT_LE(box.width(), screen.width()) << c.box;
        EXPECT_TRUE(screen.contains(button)) << c.box;
        EXPECT_TRUE(text.contains(QString::fromStdString(c.start))) << c.box;
        EXPECT_TRUE(text.contains(QString::fromStdString(c.end))) << c.box;
        EXPECT_TRUE(text.contains(QChar(0x2026))) << c.box;
        stop();
    }
}

// Chooses the file type whose label starts with type in the dialog's list, with the keys, as a
// person would; false when it is not there.
bool ChooseFileType(QFileDialog* dialog, const QString& type) {
    auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
    if (combo == nullptr) {
        return false;
    }
    int wanted = -1;
    for (int i = 0; i < combo->count() && wanted < 0; ++i) {
        wanted = combo->itemText(i).startsWith(type) ? i : -1;
    }
    if (wanted < 0) {
        return false;
    }
    combo->setFocus();
    while (combo->currentIndex() != wanted) {
        QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    return true;
}

// Runs act on a question once it is up with its buttons: one asked after the Save dialog closes
// comes while that dialog may still be going, and a busy machine shows it in steps.
void WhenQuestionShows(std::function<void(QMessageBox*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && box->defaultButton() != nullptr &&
            box->defaultButton()->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(box);
        }
    });
    timer->start();
}

// Types a name without a suffix into the dialog and takes it with Return.
void TakeName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    // Once the folder is listed: until then the dialog may still put the name it offered back
    // over the one typed (on a busy machine it did, and the offered file was saved instead).
    auto* files = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    const QString folder = dialog->directory().absolutePath();
    EXPECT_TRUE(QTest::qWaitFor([&] { return files->rowCount(files->index(folder)) > 0; }, 5000));
    QApplication::processEvents();
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The Save dialog lists the file types, starts at the one chosen last, and the one chosen gives
// the name its suffix and the file its format; the question before reducing the colours has
// Reduce as its default button and Cancel for Escape.
TEST_F(RealDialogs, SaveDialogsFileTypeChoosesTheFormat) {
    ASSERT_TRUE(startWithRealDialogs());
    const auto colour = [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(x * 9 << 16 | y * 11 << 8);
    };
    ASSERT_TRUE(document().open(writeBmp("p.bmp", PictureOf(20, 20, colour)), "p.bmp"));
    QStringList filters;
    QString firstSelected;
    QString question;
    QStringList buttons;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        firstSelected = dialog->selectedNameFilter();
        ASSERT_TRUE(ChooseFileType(dialog, "BMP image, 8-bit run-length"));
        WhenQuestionShows([&](QMessageBox* box) {
            question = box->text();
            for (QAbstractButton* button : box->buttons()) {
                buttons.append(button->text());
            }
            buttons.sort();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        TakeName(dialog, "typed");
    });
    run(Command::SaveBitmap);
    ASSERT_EQ(filters.size(), 11);
    EXPECT_EQ(filters.front(), "BMP image, 32-bit (*.bmp *.BMP)");
    EXPECT_EQ(filters[9], "BMP image, as the file was (24-bit) (*.bmp *.BMP)");
    EXPECT_EQ(firstSelected, filters.front());
    EXPECT_EQ(question, "The picture has 400 colours; an 8-bit run-length BMP holds 256. Reduce "
                        "them?");
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Reduce"}));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "typed.bmp"));

    // Again: the type chosen last, and Return for Reduce.
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        firstSelected = dialog->selectedNameFilter();
        WhenQuestionShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        TakeName(dialog, "typed");
    });
    run(Command::SaveBitmap);
    EXPECT_TRUE(firstSelected.startsWith("BMP image, 8-bit run-length, 256 colours"));
    const Bytes written = ReadFile(m_folder / "typed.bmp");
    ASSERT_GE(written.size(), 54u);
    EXPECT_EQ(LoadU16(&written[28]), 8);
    EXPECT_EQ(LoadU32(&written[30]), 1u);
    EXPECT_EQ(document().name(), "typed.bmp");

    // PNG: the name typed takes its suffix.
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ChooseFileType(dialog, "PNG image"));
        TakeName(dialog, "second");
    });
    run(Command::SaveBitmap);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "second.png"));
    EXPECT_EQ(document().name(), "second.png");
}

} // namespace
