// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AppFixture.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "ShortcutsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <set>

namespace fs = std::filesystem;

namespace {

using Browsing = AppFixture;

// The numbers have no leading zeros, so the browsing test also needs numeric order: by plain text,
// scan10.bmp would come straight after scan1.bmp.
std::string Numbered(int number) {
    return "scan" + std::to_string(number) + ".bmp";
}

// Space from the first picture round to it again: a broken file is told in the bar over the
// view, with no box, and the next picture takes the bar away.
TEST_F(Browsing, ThirtyFilesWithThreeBrokenOnesGoByWithSpaceWithoutABox) {
    // Two lie in the middle and one is the last, so the step round to the first picture starts
    // from a broken file.
    const std::set<int> broken = {4, 17, 30};
    // A good picture is as wide as its number, which lets the loop below tell by the width that
    // the pixels, not just the name, belong to the right file. A broken one has four bytes, too
    // few for a header.
    for (int number = 1; number <= 30; ++number) {
        writeBmp(Numbered(number),
                 broken.contains(number) ? Bytes{'B', 'M', 0, 0} : MarkedPicture(number, 3));
    }
    ASSERT_TRUE(start({(m_folder / Numbered(1)).wstring()}));
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    // The last picture that opened. A broken file leaves it in view: at 4 the document is still
    // scan3.bmp while the bar names scan4.bmp.
    int shown = 1;
    // Thirty presses, the last of which goes from 30 round to 1.
    for (int number = 2; number <= 31; ++number) {
        QTest::keyClick(&mainWindow(), Qt::Key_Space);
        QApplication::processEvents();
        const int at = number == 31 ? 1 : number;
        if (broken.contains(at)) {
            EXPECT_EQ(document().name().toStdString(), Numbered(shown)) << at;
            EXPECT_EQ(
                notice().rfind(QString::fromStdString(Numbered(at)).toStdWString() + L": ", 0), 0u)
                << at;
            EXPECT_EQ(notice().back(), L')');
        } else {
            shown = at;
            EXPECT_EQ(document().name().toStdString(), Numbered(at));
            EXPECT_EQ(document().image().width(), at);
            EXPECT_EQ(notice(), L"");
        }
    }
    EXPECT_EQ(document().name().toStdString(), Numbered(1));
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The same broken file is told in two ways: in the bar when browsing comes upon it, in a message
// box when the user picks it in Open, which leaves the bar empty.
TEST_F(Browsing, TheBarClosesWithItsButtonAndOpenKeepsTheBox) {
    writeBmp("a.bmp", MarkedPicture(4, 3));
    const fs::path bad = writeBmp("b.bmp", Bytes{'B', 'M', 0, 0});
    ASSERT_TRUE(start({(m_folder / "a.bmp").wstring()}));
    run(Command::NextFile);
    ASSERT_NE(notice(), L"");
    mainWindow().findChild<QAbstractButton*>("closeNotice")->click();
    EXPECT_EQ(notice(), L"");
    EXPECT_TRUE(m_prompts.messages.empty());
    m_prompts.fileAnswers = {bad.wstring()};
    run(Command::Open);
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text, ImageDocument::refusalMessage("b.bmp").toStdWString());
    EXPECT_EQ(notice(), L"");
}

// The files are written out of order, yet b.bmp is second of four, so the place follows the names.
// The last has other dimensions, so its size differs from the rest.
TEST_F(Browsing, TheStatusBarSaysWhereThePictureIsAndItsSize) {
    for (const char* name : {"c.bmp", "a.bmp", "b.bmp"}) {
        writeBmp(name, MarkedPicture(4, 3));
    }
    writeBmp("d.bmp", MarkedPicture(7, 5));
    const auto size = [&](const char* name) {
        return std::to_wstring(fs::file_size(m_folder / name)) + L" bytes";
    };
    // Among the folder's files.
    ASSERT_TRUE(start({(m_folder / "b.bmp").wstring()}));
    EXPECT_EQ(pane("place"), L"2 of 4");
    EXPECT_EQ(pane("size"), size("b.bmp"));
    run(Command::NextFile);
    EXPECT_EQ(pane("place"), L"3 of 4");
    // Among the command line's, in its order.
    stop();
    // Two files named at the start make the list by themselves: d.bmp is first though it sorts
    // last, and the folder's other two are not counted.
    ASSERT_TRUE(start({(m_folder / "d.bmp").wstring(), (m_folder / "a.bmp").wstring()}));
    EXPECT_EQ(pane("place"), L"1 of 2");
    EXPECT_EQ(pane("size"), size("d.bmp"));
    run(Command::NextFile);
    EXPECT_EQ(pane("place"), L"2 of 2");
    EXPECT_EQ(pane("size"), size("a.bmp"));
}

// The size in SI units, as GNOME shows it: a kB is 1000 bytes, not 1024.
TEST_F(Browsing, TheSizePaneAgreesWithItsUnit) {
    struct Case {
        std::int32_t width, height;
        std::wstring expected;
    };
    ASSERT_TRUE(start());
    // At 24 bits, 640 x 480 takes 921,600 bytes and 54 of headers, so 921.7 kB; counted in 1024s
    // it would be about 900. For 3 x 2, each row of 9 bytes is padded to 12, which makes 24 + 54 =
    // 78.
    const Case cases[] = {{.width = 640, .height = 480, .expected = L"921.7 kB"},
                          {.width = 1000, .height = 1000, .expected = L"3.0 MB"},
                          {.width = 3, .height = 2, .expected = L"78 bytes"}};
    for (const Case& c : cases) {
        const fs::path file = writeBmp("p.bmp", MarkedPicture(c.width, c.height));
        ASSERT_TRUE(document().open(file, "p.bmp"));
        EXPECT_EQ(pane("size"), c.expected) << fs::file_size(file);
    }
}

TEST_F(Browsing, KeyboardShortcutsListsEveryCommandWithItsKeys) {
    ASSERT_TRUE(start());
    std::vector<std::pair<QString, QString>> rows;
    // Has to be set up before the command runs, as the dialog is modal and holds the command until
    // it closes. Any other dialog is closed too but adds no rows, so the count below fails instead
    // of the test hanging.
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<ShortcutsDialog*>(modal);
        if (dialog != nullptr) {
            for (int i = 0; i < dialog->list().topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = dialog->list().topLevelItem(i);
                rows.emplace_back(item->text(0), item->text(1));
            }
        }
        qobject_cast<QDialog*>(modal)->reject();
    });
    run(Command::KeyboardShortcuts);
    // Row i is compared with command i below, so the list must have the table's length and keep
    // its order.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(CommandTable().size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CommandRow& row = CommandTable()[static_cast<qsizetype>(i)];
        EXPECT_FALSE(rows[i].first.isEmpty()) << i;
        for (const QKeySequence& key : row.keys) {
            EXPECT_TRUE(rows[i].second.contains(key.toString(QKeySequence::NativeText)))
                << rows[i].first.toStdString();
        }
    }
    // Looks for the exact pair, so the keys must be the whole text of their column; a command
    // without keys still has its row, with that column empty.
    const auto has = [&](const char* name, const char* keys) {
        return std::find(rows.begin(), rows.end(), std::pair<QString, QString>(name, keys)) !=
               rows.end();
    };
    EXPECT_TRUE(has("File, Move to Trash", "Del"));
    EXPECT_TRUE(has("Edit, Flip, X", "Ctrl+X"));
    EXPECT_TRUE(has("File, Recent Files, Clear List", ""));
    EXPECT_TRUE(has("Leave full screen", "Esc"));
}

} // namespace
