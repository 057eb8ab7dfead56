// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// File, Recent Files: what opens a picture enters it, newest first, and the list opens it again.
#include "RecentFiles.h"

#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

namespace fs = std::filesystem;

namespace {

using RecentFilesMenu = AppFixture;

// Turns menu items into their labels, so that one comparison checks the order, the digits and the
// names together. The tests fill the list by opening files through queued prompt answers or by
// calling AddToRecentFiles directly, then compare these labels with the full paths from
// recentFiles(). Items are fetched again through recentItems() after each change, since opening a
// file moves it to the front and shifts the positions.
std::vector<std::wstring> Texts(const std::vector<QAction*>& items) {
    std::vector<std::wstring> texts;
    for (const QAction* item : items) {
        texts.push_back(item->text().toStdWString());
    }
    return texts;
}

TEST_F(RecentFilesMenu, OpenAndADropEnterTheListNewestFirstButBrowsingDoesNot) {
    ASSERT_TRUE(start());
    const fs::path a = writeBmp("a.bmp", Picture3x2());
    const fs::path b = writeBmp("b.bmp", Picture3x2());
    writeBmp("c.bmp", Picture3x2());
    // Each Open takes the next queued answer, so a.bmp is opened first and b.bmp ends up newest.
    m_prompts.fileAnswers = {a.wstring(), b.wstring()};
    run(Command::Open);
    run(Command::Open);
    run(Command::NextFile); // c.bmp, not entered
    EXPECT_EQ(document().name(), "c.bmp");
    // The ampersand marks the digit as the item's keyboard shortcut in Qt menus; it is part of the
    // text but is not drawn.
    EXPECT_EQ(Texts(recentItems()), (std::vector<std::wstring>{L"&1 b.bmp", L"&2 a.bmp"}));
    // The stored list holds whole paths, in the same order as the labels.
    EXPECT_EQ(recentFiles(), (std::vector<std::wstring>{b.wstring(), a.wstring()}));
    EXPECT_TRUE(mainWindow().action(Command::ClearRecentFiles)->isEnabled());

    // Chosen from the list, a.bmp opens and comes first.
    recentItems()[1]->trigger();
    EXPECT_EQ(document().name(), "a.bmp");
    EXPECT_EQ(Texts(recentItems()), (std::vector<std::wstring>{L"&1 a.bmp", L"&2 b.bmp"}));
}

TEST_F(RecentFilesMenu, TwoFilesOfTheSameNameShowTheirFolders) {
    ASSERT_TRUE(start());
    fs::create_directories(m_folder / "x");
    // The ampersand in the folder's name is there to test escaping: Qt would take a single one in
    // a label for a shortcut mark, so the label must double it, as in "y && z".
    fs::create_directories(m_folder / "y & z");
    const fs::path first = writeBmp("x/same.bmp", Picture3x2());
    const fs::path second = writeBmp("y & z/same.bmp", Picture3x2());
    const fs::path other = writeBmp("other.bmp", Picture3x2());
    for (const fs::path& file : {first, second, other}) {
        m_prompts.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
    // Only the two names that clash get a folder in brackets; other.bmp is unique and stays short.
    EXPECT_EQ(Texts(recentItems()),
              (std::vector<std::wstring>{L"&1 other.bmp",
                                         L"&2 same.bmp (" + (m_folder / "y && z").wstring() + L")",
                                         L"&3 same.bmp (" + (m_folder / "x").wstring() + L")"}));
}

TEST_F(RecentFilesMenu, AFileThatHasGoneIsToldAndDropped) {
    ASSERT_TRUE(start());
    const fs::path kept = writeBmp("kept.bmp", Picture3x2());
    const fs::path gone = writeBmp("gone.bmp", Picture3x2());
    for (const fs::path& file : {kept, gone}) {
        m_prompts.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
    // Clearing has to empty both the menu and the stored list, and disable its own command as
    // nothing is left to clear.
    run(Command::ClearRecentFiles);
    EXPECT_TRUE(recentItems().empty());
    EXPECT_FALSE(mainWindow().action(Command::ClearRecentFiles)->isEnabled());
    EXPECT_TRUE(recentFiles().empty());

    // Filled again after the clearing, with gone.bmp opened last so that it is the front item
    // triggered below.
    for (const fs::path& file : {kept, gone}) {
        m_prompts.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
    // Removed only after it was opened: the entry is in the list and the document still holds the
    // picture, but the path leads nowhere.
    fs::remove(gone);
    recentItems().front()->trigger();
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text,
              L"gone.bmp is no longer there; it is taken off the recent files.");
    // The missing file leaves the stored list as well as the menu, and kept.bmp moves up to the
    // digit 1.
    EXPECT_EQ(recentFiles(), std::vector<std::wstring>{kept.wstring()});
    EXPECT_EQ(Texts(recentItems()), std::vector<std::wstring>{L"&1 kept.bmp"});
    EXPECT_EQ(document().name(), "gone.bmp"); // what was shown stays
}

TEST_F(RecentFilesMenu, AnEditedPictureIsAskedAboutFirst) {
    ASSERT_TRUE(start());
    const fs::path a = writeBmp("a.bmp", Picture3x2());
    const fs::path b = writeBmp("b.bmp", Picture3x2());
    for (const fs::path& file : {a, b}) {
        m_prompts.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
    // Makes b.bmp, the picture shown, count as modified; without an edit the switch would not ask.
    run(Command::FlipX);
    recentItems()[1]->trigger(); // Cancel, as nothing is queued
    EXPECT_EQ(m_prompts.saveChangesAsked, std::vector<std::wstring>{L"Save the changes to b.bmp?"});
    EXPECT_EQ(document().name(), "b.bmp");
    m_prompts.saveChangesAnswers = {QMessageBox::Discard};
    // Index 1 is still a.bmp, because the cancelled attempt neither opened it nor moved it up.
    // With Discard the same item now opens.
    recentItems()[1]->trigger();
    EXPECT_EQ(document().name(), "a.bmp");
}

// A name's control characters as tavrio-cli shows them, not as boxes or a broken line, in the
// item and in the prompt that gives the whole path.
TEST_F(RecentFilesMenu, NamesShowTheirControlCharactersEscaped) {
    ASSERT_TRUE(start());
    // A newline and a tab get their short escapes, other control bytes \x and two hex digits. In
    // the last name 0xE9 is followed by a space, so it is not valid UTF-8 and shows as U+FFFD; C2
    // 9B is valid UTF-8 for the control character U+009B and is escaped byte by byte.
    const struct {
        std::string name;
        std::wstring shown;
    } cases[] = {
        {.name = "new\nline.bmp", .shown = L"new\\nline.bmp"},
        {.name = "\x1b[31mred.bmp", .shown = L"\\x1b[31mred.bmp"},
        {.name = "tab\tand\x7f.bmp", .shown = L"tab\\tand\\x7f.bmp"},
        {.name = "caf\xe9 \xc2\x9b.bmp", .shown = L"caf\uFFFD \\xc2\\x9b.bmp"},
    };
    // None of these files is created: the list takes a path without the file having to exist, so
    // the names need not go through the disk.
    for (const auto& c : cases) {
        AddToRecentFiles(m_folder / c.name);
    }
    const std::vector<QAction*> items = recentItems();
    // Stops here on a wrong count, since the loop indexes cases from the end by the item's
    // position: with four items, item 0 pairs with cases[3].
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& c = cases[std::size(cases) - 1 - i]; // the newest first
        EXPECT_EQ(items[i]->text().toStdWString(), L"&" + std::to_wstring(i + 1) + L" " + c.shown);
        // Hovered, the status bar shows the whole path, escaped the same way.
        items[i]->hover();
        // Lets pending events run, so that the status bar has its text before the label is read.
        QApplication::processEvents();
        const auto* message = mainWindow().findChild<QLabel*>("message");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text().toStdWString(), m_folder.path().wstring() + L"/" + c.shown);
    }
}

// However long a name or a folder, the menu stays within the screen; the item keeps the start
// and the end of each and loses the middle.
TEST_F(RecentFilesMenu, LongNamesAndFoldersLoseTheirMiddles) {
    ASSERT_TRUE(start());
    std::string deep;
    // Each folder adds 239 or 240 characters, so the 25 with the last one make a path of 5998, far
    // wider than a screen if shown whole.
    for (int i = 0; i < 25; ++i) {
        deep += "/folder" + std::to_string(i) + "-" + std::string(230, 'f');
    }
    deep += "/the-end";
    const std::string longName = "start-" + std::string(230, 'n') + "-end.bmp";
    // Two files are called same.bmp so that their labels must show folders, one very long and one
    // short. The long name is added last and so becomes item 0, while the deep path becomes item
    // 2.
    for (const std::string& file : {deep + "/same.bmp", std::string("/elsewhere/same.bmp"),
                                    m_folder.path().string() + "/" + longName}) {
        AddToRecentFiles(file);
    }
    const std::vector<QAction*> items = recentItems();
    ASSERT_EQ(items.size(), 3u);
    const QString named = items[0]->text();
    EXPECT_TRUE(named.startsWith("&1 start-nnn")) << named.toStdString();
    EXPECT_TRUE(named.endsWith("nnn-end.bmp")) << named.toStdString();
    // U+2026 is the ellipsis that stands for the middle taken out.
    EXPECT_TRUE(named.contains(QChar(0x2026))) << named.toStdString();
    const QString folder = items[2]->text();
    EXPECT_TRUE(folder.startsWith("&3 same.bmp (/folder0-fff")) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith("fff/the-end)")) << folder.toStdString();
    EXPECT_TRUE(folder.contains(QChar(0x2026))) << folder.toStdString();
    // A folder that fits is shown whole, without an ellipsis.
    EXPECT_EQ(items[1]->text(), "&2 same.bmp (/elsewhere)");
    // The items are children of the menu that shows them, so its size can be asked for without
    // opening it.
    QMenu* menu = qobject_cast<QMenu*>(items[0]->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_LE(menu->sizeHint().width(), menu->screen()->availableGeometry().width());
}

TEST_F(RecentFilesMenu, TheTenthItemHasTheDigitZero) {
    ASSERT_TRUE(start());
    // One file more than the list holds: p1.bmp, the oldest, falls off, which leaves p11 down to
    // p2.
    for (int i = 1; i <= 11; ++i) {
        std::string name = "p";
        name += std::to_string(i) + ".bmp";
        m_prompts.fileAnswers = {writeBmp(name, Picture3x2()).wstring()};
        run(Command::Open);
    }
    const std::vector<std::wstring> texts = Texts(recentItems());
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts.front(), L"&1 p11.bmp");
    // The tenth item gets 0 because a shortcut is a single key; "&10" would mark the 1 again and
    // clash with the first item.
    EXPECT_EQ(texts.back(), L"&0 p2.bmp");
}

} // namespace
