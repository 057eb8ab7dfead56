// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// File, Recent Files: what opens a picture enters it, newest first, and the list opens it again.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "MainWindow.h"

#include <QAction>
#include <QMenu>

namespace fs = std::filesystem;

namespace {

using RecentFilesMenu = AppFixture;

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
    m_seam.fileAnswers = {a.wstring(), b.wstring()};
    run(Command::Open);
    run(Command::Open);
    run(Command::NextFile); // c.bmp, not entered
    EXPECT_EQ(document().name(), "c.bmp");
    EXPECT_EQ(Texts(recentItems()), (std::vector<std::wstring>{L"&1 b.bmp", L"&2 a.bmp"}));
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
    fs::create_directories(m_folder / "y & z");
    const fs::path first = writeBmp("x/same.bmp", Picture3x2());
    const fs::path second = writeBmp("y & z/same.bmp", Picture3x2());
    const fs::path other = writeBmp("other.bmp", Picture3x2());
    for (const fs::path& file : {first, second, other}) {
        m_seam.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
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
        m_seam.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
    run(Command::ClearRecentFiles);
    EXPECT_TRUE(recentItems().empty());
    EXPECT_FALSE(mainWindow().action(Command::ClearRecentFiles)->isEnabled());
    EXPECT_TRUE(recentFiles().empty());

    for (const fs::path& file : {kept, gone}) {
        m_seam.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
    fs::remove(gone);
    recentItems().front()->trigger();
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text,
              L"gone.bmp is no longer there; it is taken off the recent files.");
    EXPECT_EQ(recentFiles(), std::vector<std::wstring>{kept.wstring()});
    EXPECT_EQ(Texts(recentItems()), std::vector<std::wstring>{L"&1 kept.bmp"});
    EXPECT_EQ(document().name(), "gone.bmp"); // what was shown stays
}

TEST_F(RecentFilesMenu, AnEditedPictureIsAskedAboutFirst) {
    ASSERT_TRUE(start());
    const fs::path a = writeBmp("a.bmp", Picture3x2());
    const fs::path b = writeBmp("b.bmp", Picture3x2());
    for (const fs::path& file : {a, b}) {
        m_seam.fileAnswers = {file.wstring()};
        run(Command::Open);
    }
    run(Command::FlipX);
    recentItems()[1]->trigger(); // Cancel, as nothing is queued
    EXPECT_EQ(m_seam.saveChangesAsked, std::vector<std::wstring>{L"Save the changes to b.bmp?"});
    EXPECT_EQ(document().name(), "b.bmp");
    m_seam.saveChangesAnswers = {QMessageBox::Discard};
    recentItems()[1]->trigger();
    EXPECT_EQ(document().name(), "a.bmp");
}

TEST_F(RecentFilesMenu, TheTenthItemHasTheDigitZero) {
    ASSERT_TRUE(start());
    for (int i = 1; i <= 11; ++i) {
        std::string name = "p";
        name += std::to_string(i) + ".bmp";
        m_seam.fileAnswers = {writeBmp(name, Picture3x2()).wstring()};
        run(Command::Open);
    }
    const std::vector<std::wstring> texts = Texts(recentItems());
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts.front(), L"&1 p11.bmp");
    EXPECT_EQ(texts.back(), L"&0 p2.bmp");
}

} // namespace
