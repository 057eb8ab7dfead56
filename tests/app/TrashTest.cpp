// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AppFixture.h"
#include "ImageDocument.h"
#include "MainWindow.h"

#include <QAction>

namespace fs = std::filesystem;

namespace {

using Trash = AppFixture;

// Starts on the middle one of three files, so that going on to c.bmp can be told from falling back
// to a.bmp. The first run has no answer queued and comes out as Cancel; the second has a yes.
TEST_F(Trash, TheAnsweredFileGoesToTheTrashAndTheNextPictureShows) {
    const Bytes doomed = MarkedPicture(4, 3);
    writeBmp("a.bmp", MarkedPicture(3, 3));
    const fs::path file = writeBmp("b.bmp", doomed);
    writeBmp("c.bmp", MarkedPicture(6, 2));
    ASSERT_TRUE(start({file.wstring()}));
    const QImage shown = grabView();
    // Cancel: the file stays.
    run(Command::MoveToTrash);
    ASSERT_EQ(m_prompts.trashAsked, std::vector<std::wstring>{L"Move b.bmp to the trash?"});
    EXPECT_TRUE(fs::exists(file));
    // Move to Trash: c.bmp is what Next would show.
    m_prompts.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_FALSE(fs::exists(file));
    // The trash has the freedesktop.org layout: the file itself under files, and a .trashinfo of
    // the same name under info. Comparing the bytes shows that the file was moved whole.
    EXPECT_EQ(ReadFile(m_folder / "data" / "Trash" / "files" / "b.bmp"), doomed);
    EXPECT_TRUE(fs::exists(m_folder / "data" / "Trash" / "info" / "b.bmp.trashinfo"));
    EXPECT_EQ(document().name().toStdWString(), L"c.bmp");
    const QImage after = grabView();
    EXPECT_NE(after, shown);
    // Opened directly, c.bmp gives the reference: the view after the trash must be the same, pixel
    // for pixel. The check before this one rules out a view that had simply not changed.
    document().open(m_folder / "c.bmp", "c.bmp");
    EXPECT_EQ(grabView(), after);
    EXPECT_TRUE(m_prompts.messages.empty());
}

// Next has gone on to a file it could not open: after the trash comes the one past that.
TEST_F(Trash, AfterARefusedFileNextGoesOnFromTheBrowsePosition) {
    struct Case {
        bool listed; // the files given on the command line, else the folder's
    };
    const Case cases[] = {{.listed = false}, {.listed = true}};
    for (const Case& c : cases) {
        // Written again in each round, since the round before has moved a.bmp to the trash.
        const fs::path a = writeBmp("a.bmp", MarkedPicture(4, 3));
        // Only the two signature bytes and two zeros, too short to hold a bitmap's headers, so
        // Next stops here with a notice while a.bmp is still the picture shown.
        const fs::path b = writeBmp("b.bmp", Bytes{'B', 'M', 0, 0});
        const fs::path d = writeBmp("d.bmp", MarkedPicture(6, 2));
        writeBmp("c.bmp", MarkedPicture(5, 3)); // not on the command line
        ASSERT_TRUE(c.listed ? start({a.wstring(), b.wstring(), d.wstring()})
                             : start({a.wstring()}));
        run(Command::NextFile);
        ASSERT_NE(notice(), L"");
        m_prompts.trashAnswers = {true};
        run(Command::MoveToTrash);
        EXPECT_FALSE(fs::exists(a));
        // The file trashed is the shown a.bmp, but the search goes on from b.bmp. In the folder
        // the order is a, b, c, d, which gives c.bmp; the command line's list is a, b, d, which
        // gives d.bmp.
        EXPECT_EQ(document().name().toStdWString(), c.listed ? L"d.bmp" : L"c.bmp");
        EXPECT_EQ(notice(), L"");
        stop();
    }
}

TEST_F(Trash, TheLastFileGoneLeavesTheEmptyWindow) {
    const fs::path file = writeBmp("only.bmp", MarkedPicture(4, 3));
    ASSERT_TRUE(start({file.wstring()}));
    const QImage before = grabView();
    m_prompts.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(document().hasImage());
    EXPECT_EQ(windowTitle(), L"Untitled - Tavrio");
    EXPECT_FALSE(mainWindow().action(Command::MoveToTrash)->isEnabled());
    EXPECT_FALSE(mainWindow().action(Command::FlipX)->isEnabled());
    EXPECT_NE(grabView(), before); // the picture is no longer painted
}

TEST_F(Trash, AnEditedPictureIsOfferedForSavingFirst) {
    const fs::path file = writeBmp("a.bmp", MarkedPicture(4, 3));
    ASSERT_TRUE(start({file.wstring()}));
    run(Command::FlipX);
    m_prompts.saveChangesAnswers = {QMessageBox::Cancel};
    // A yes is waiting, so only the Cancel before it can keep the file. As the question is not
    // reached, the same yes is still there for the second run, after Discard.
    m_prompts.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_EQ(m_prompts.saveChangesAsked, std::vector<std::wstring>{L"Save the changes to a.bmp?"});
    EXPECT_TRUE(m_prompts.trashAsked.empty());
    EXPECT_TRUE(fs::exists(file));
    m_prompts.saveChangesAnswers = {QMessageBox::Discard};
    run(Command::MoveToTrash);
    EXPECT_FALSE(fs::exists(file));
}

// Saved under another name when asked, the picture goes on being the other file's; the file
// trashed is the one shown when Delete was pressed.
TEST_F(Trash, AfterSavingUnderAnotherNameTheFileShownWhenAskedIsTrashed) {
    // Kept to show below that the trash holds the picture as it was opened, not the flipped one.
    const Bytes opened = MarkedPicture(4, 3);
    const fs::path file = writeBmp("a.bmp", opened);
    writeBmp("b.bmp", MarkedPicture(5, 3));
    const fs::path saved = m_folder / "a-flipped.bmp";
    ASSERT_TRUE(start({file.wstring()}));
    run(Command::FlipX);
    m_prompts.saveChangesAnswers = {QMessageBox::Save};
    m_prompts.fileAnswers = {saved.wstring()};
    m_prompts.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_EQ(m_prompts.trashAsked, std::vector<std::wstring>{L"Move a.bmp to the trash?"});
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadFile(m_folder / "data" / "Trash" / "files" / "a.bmp"), opened);
    // A width of 4 tells the flipped a.bmp from b.bmp, which is 5 wide.
    EXPECT_EQ(BmpImage::loadFromFile(saved).width(), 4);
    EXPECT_FALSE(fs::exists(m_folder / "data" / "Trash" / "files" / "a-flipped.bmp"));
}

TEST_F(Trash, AFileThatHasGoneIsToldAndThePictureStays) {
    const fs::path file = writeBmp("photo.bmp", MarkedPicture(4, 3));
    // A neighbour to go on to: were the failed move taken for a success, the name checked at the
    // end would be other.bmp.
    writeBmp("other.bmp", MarkedPicture(5, 3));
    ASSERT_TRUE(start({file.wstring()}));
    fs::remove(file);
    m_prompts.trashAnswers = {true};
    run(Command::MoveToTrash);
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text,
              L"photo.bmp has gone from its folder; nothing was moved to the trash.");
    EXPECT_EQ(document().name().toStdWString(), L"photo.bmp");
    EXPECT_TRUE(document().hasImage());
}

TEST_F(Trash, WhereNoTrashTakesTheFileItStaysAndTheWindowSaysSo) {
    // A plain file stands where the data folder should be. No folders can be made beneath a file,
    // so the trash cannot be set up there and the move has to fail.
    const DataHome unusable(writeBmp("data-file", Bytes{1}));
    const Bytes bytes = MarkedPicture(4, 3);
    const fs::path file = writeBmp("a.bmp", bytes);
    writeBmp("b.bmp", MarkedPicture(5, 3));
    ASSERT_TRUE(start({file.wstring()}));
    m_prompts.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_EQ(ReadFile(file), bytes);
    EXPECT_EQ(document().name().toStdWString(), L"a.bmp");
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text,
              L"a.bmp could not be moved to the trash; it stays where it is.");
    // Only the presence of the further explanation is checked, not its wording.
    EXPECT_FALSE(m_prompts.messages[0].informative.empty());
}

} // namespace
