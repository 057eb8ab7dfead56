// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Opening, titles, refusals, edits and saving, through the program's own objects.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QWidget>

namespace fs = std::filesystem;

namespace {

// The part of a refusal that follows the file's name. The tests compare name and text exactly, so
// a change to the program's wording has to be made here too.
const std::wstring kRefusal =
    L": eigther wrong image type or compression applied.\nChoose another bitmap, please.";

using DocumentCommands = AppFixture;

TEST_F(DocumentCommands, StartsUntitledWithNoImage) {
    ASSERT_TRUE(start());
    EXPECT_EQ(windowTitle(), L"Untitled - Tavrio");
    EXPECT_FALSE(document().hasImage());
    EXPECT_TRUE(mainWindow().isVisible());
}

// The document's title is the name and the bracketed description; the window adds " - Tavrio" to
// it. Both are checked, so a fault in either half can be told apart.
TEST_F(DocumentCommands, OpeningTitlesTheWindowWithNameAndDescription) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("photo.bmp", Picture3x2());
    document().open(file, "photo.bmp");
    ASSERT_TRUE(document().hasImage());
    EXPECT_EQ(document().title().toStdWString(),
              L"photo.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");
    EXPECT_EQ(windowTitle(),
              L"photo.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed] - Tavrio");
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(DocumentCommands, RefusalKeepsImageAndTitleAndNamesTheFile) {
    ASSERT_TRUE(start());
    document().open(writeBmp("good.bmp", Picture3x2()), "good.bmp");
    const std::wstring title = windowTitle();
    // Taken once, before the first refusal, and compared after each one: a load that overwrote
    // even part of the open picture before it failed would show up.
    const Bytes before = BlockBytes(document().image());

    // Just the bit count departs from the 3x2 layout, so the refusal comes down to that one field.
    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    // The eight-byte PNG signature, padded with zeros to 80 bytes. The name ends in .bmp, so the
    // reason given has to come from the content.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.resize(80, 0);
    // The files are written while this table is built, except missing.bmp, which must not exist.
    // huge.bmp claims 30000 x 30000 = 900,000,000 pixels, above the 536,870,898 named in its
    // reason.
    const struct {
        std::wstring name;
        fs::path path;
        std::wstring why; // under the text, in the reader's words
    } refused[] = {
        {.name = L"twelve.bmp",
         .path = writeBmp("twelve.bmp", BuildBmp(twelveBit)),
         .why = L"unsupported bit count 12 with compression 0"},
        {.name = L"missing.bmp", .path = m_folder / "missing.bmp", .why = L"no such file"},
        {.name = L"short.bmp",
         .path = writeBmp("short.bmp", Bytes(20, 0x42)),
         .why = L"not a BMP file"},
        {.name = L"image.png.bmp",
         .path = writeBmp("image.png.bmp", png),
         .why = L"not a BMP file: it starts like a PNG image"},
        {.name = L"huge.bmp",
         .path = writeBmp("huge.bmp", BuildBmp(Rle8Layout(30000, 30000, {0, 1}))),
         .why = L"too large: 30000 x 30000 pixels (the largest picture Tavrio holds is 2 GiB, "
                L"536,870,898 pixels)"},
    };
    for (const auto& [name, path, why] : refused) {
        // Emptied for each file, so that a count of one and index 0 speak of this refusal alone.
        m_prompts.messages.clear();
        document().open(path, QString::fromStdWString(name));
        // An assertion that stops the test, because the lines below index messages[0].
        ASSERT_EQ(m_prompts.messages.size(), 1u) << path;
        EXPECT_EQ(m_prompts.messages[0].text, name + kRefusal);
        EXPECT_EQ(m_prompts.messages[0].informative, why);
        EXPECT_EQ(m_prompts.messages[0].owner, &imageView());
        EXPECT_EQ(windowTitle(), title);
        EXPECT_EQ(BlockBytes(document().image()), before);
    }
}

// With no earlier picture to fall back on, a failed open must leave the document empty and must
// not put the refused name in the title.
TEST_F(DocumentCommands, RefusalBeforeAnyImageKeepsTheDefaultTitle) {
    ASSERT_TRUE(start());
    document().open((m_folder / "none.bmp"), "none.bmp");
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(windowTitle(), L"Untitled - Tavrio");
    EXPECT_FALSE(document().hasImage());
}

TEST_F(DocumentCommands, FlipAndInvertCommandsEditTheImageAndUndoThemselves) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    const Bytes original = BlockBytes(document().image());
    // Each of these commands is its own inverse: mirroring or inverting a second time gives the
    // first bytes back. The second run is another edit, not an Undo, and it leaves the original
    // picture for the next command in the list.
    for (const Command id : {Command::FlipX, Command::FlipY, Command::InvertRed,
                             Command::InvertGreen, Command::InvertBlue}) {
        run(id);
        EXPECT_NE(BlockBytes(document().image()), original) << static_cast<int>(id);
        run(id);
        EXPECT_EQ(BlockBytes(document().image()), original) << static_cast<int>(id);
    }
    EXPECT_TRUE(m_prompts.messages.empty());
}

// The edits add up, and the top-left pixel is followed through them. Flip X brings column 2 of row
// 0 there, Flip Y then brings the same column of row 1, and the inversion flips just the red byte,
// so a red of 0x20 would become 0xDF.
TEST_F(DocumentCommands, EditsChangeTheRightPixels) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    run(Command::FlipX);
    EXPECT_EQ(PixelAt(document().image(), 0, 0), kPicture3x2[0][2]);
    run(Command::FlipY);
    EXPECT_EQ(PixelAt(document().image(), 0, 0), kPicture3x2[1][2]);
    run(Command::InvertRed);
    EXPECT_EQ(PixelAt(document().image(), 0, 0), kPicture3x2[1][2] ^ 0xFF0000);
}

// Without an image the edits and zooms are silent: no box, the same title, the hint still shown.
TEST_F(DocumentCommands, CommandsWithoutAnImageChangeNothing) {
    ASSERT_TRUE(start());
    // The size is set before the first grab, so that the two grabs can be compared pixel for
    // pixel.
    setViewSize(400, 300);
    const std::wstring title = windowTitle();
    const QImage hint = grabView();
    for (const Command id :
         {Command::FlipX, Command::FlipY, Command::InvertRed, Command::InvertGreen,
          Command::InvertBlue, Command::ZoomIn, Command::ZoomOut, Command::ActualSize}) {
        run(id);
    }
    EXPECT_FALSE(document().hasImage());
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(windowTitle(), title);
    EXPECT_EQ(grabView(), hint);
}

// Save bitmap offers the picture's own name in its folder, asks before it replaces a file, and
// the document is the saved file from then on: its title names it and says what it now is.
TEST_F(DocumentCommands, SaveBitmapWritesTheEditedImageAndFollowsTheFile) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    run(Command::InvertGreen);
    EXPECT_EQ(windowTitle(), L"p.bmp*[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed] - "
                             L"Tavrio");
    const fs::path out = m_folder / "out.bmp";
    // Five bytes that are no bitmap, so a file left alone and a file replaced cannot be mistaken
    // for each other.
    const fs::path existing = writeBmp("existing.bmp", Bytes(5, 1));
    // Three saves use these answers in order: existing.bmp refused with No, existing.bmp again
    // with Yes, then out.bmp. The last name is free, so two question answers are enough for three
    // file answers.
    m_prompts.fileAnswers = {existing.wstring(), existing.wstring(), out.wstring()};
    m_prompts.questionAnswers = {QMessageBox::No, QMessageBox::Yes};
    run(Command::SaveBitmap); // asked, and kept
    EXPECT_EQ(ReadFile(existing), Bytes(5, 1));
    // Answering No writes nothing, so the edit still counts as unsaved.
    EXPECT_TRUE(document().isModified());
    run(Command::SaveBitmap); // asked, and replaced
    EXPECT_EQ(ReadFile(existing), BlockBytes(document().image()));
    EXPECT_EQ(
        m_prompts.questionsAsked,
        std::vector<std::wstring>(2, L"existing.bmp already exists.\nDo you want to replace it?"));
    // The picture was opened at 24 bits, but the save used the first filter, 32-bit BMP. The title
    // shows the saved file's depth and name, and the mark of an edit is gone.
    EXPECT_EQ(windowTitle(), L"existing.bmp[3x2 | 32bpp | Not compressed | Not flipped | Not "
                             L"Indexed] - Tavrio");
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().imagePath(), existing);
    run(Command::SaveBitmap); // a new name: nothing to ask
    EXPECT_EQ(ReadFile(out), BlockBytes(document().image()));
    EXPECT_EQ(m_prompts.questionsAsked.size(), 2u);
    EXPECT_TRUE(m_prompts.messages.empty());
    // Stops here if a request is missing, since entries 0 and 2 are read below.
    ASSERT_EQ(m_prompts.fileRequests.size(), 3u);
    EXPECT_FALSE(m_prompts.fileRequests[0].open);
    EXPECT_EQ(m_prompts.fileRequests[0].defaultExtension, L"bmp");
    EXPECT_EQ(m_prompts.fileRequests[0].initialName, L"p.bmp");
    EXPECT_EQ(m_prompts.fileRequests[0].initialFolder, m_folder.path().wstring() + L"/");
    // The third request comes after the replacement, so it offers the name the document took from
    // that save, not p.bmp.
    EXPECT_EQ(m_prompts.fileRequests[2].initialName, L"existing.bmp");
    // 32-bit BMP first and PNG last; BmpFormatSave has the whole list.
    ASSERT_FALSE(m_prompts.fileRequests[0].filters.empty());
    EXPECT_EQ(m_prompts.fileRequests[0].filters.front(), "BMP image, 32-bit (*.bmp *.BMP)");
    EXPECT_EQ(m_prompts.fileRequests[0].filters.back(), "PNG image (*.png)");
    EXPECT_EQ(m_prompts.fileRequests[0].filter, 0);
}

TEST_F(DocumentCommands, FailedSaveIsReported) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    // The parent folder does not exist, so the write must fail after the dialog has been answered.
    m_prompts.fileAnswers = {(m_folder / "no-such-folder" / "out.bmp").wstring()};
    run(Command::SaveBitmap);
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    // The message gives the file's name without its folder, then the English system text for a
    // missing path, so this check depends on the language of system messages.
    EXPECT_EQ(m_prompts.messages[0].text,
              L"out.bmp: the bitmap could not be saved (No such file or directory).");
    EXPECT_EQ(m_prompts.messages[0].owner, &imageView());
    // A save must not create missing folders on its way.
    EXPECT_FALSE(fs::exists(m_folder / "no-such-folder"));
}

TEST_F(DocumentCommands, SavingWithNoImageIsNotOffered) {
    ASSERT_TRUE(start());
    const fs::path existing = writeBmp("keep.bmp", Picture3x2());
    // An answer naming a real file lies ready: if the dialog opened after all, a save could reach
    // that file, and the checks on its bytes and on the requests would tell.
    m_prompts.fileAnswers = {existing.wstring()};
    EXPECT_FALSE(mainWindow().action(Command::SaveBitmap)->isEnabled());
    run(Command::SaveBitmap);
    EXPECT_EQ(ReadFile(existing), Picture3x2());
    EXPECT_TRUE(m_prompts.fileRequests.empty());
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(DocumentCommands, CancelledDialogsChangeNothing) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    const std::wstring title = windowTitle();
    // An empty answer stands for a cancelled dialog, one for Open and one for Save bitmap.
    m_prompts.fileAnswers = {std::nullopt, std::nullopt};
    run(Command::Open);
    run(Command::SaveBitmap);
    EXPECT_EQ(windowTitle(), title);
    // Both dialogs were really shown, so the unchanged title is due to the cancelling and not to
    // commands that did nothing.
    EXPECT_EQ(m_prompts.fileRequests.size(), 2u);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(DocumentCommands, FileOpenHandsPathAndNameToTheDocument) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("chosen.bmp", Picture3x2(true));
    // The dialog returns just a full path; the name at the front of the title has to be taken from
    // its last part.
    m_prompts.fileAnswers = {file.wstring()};
    run(Command::Open);
    ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
    EXPECT_TRUE(m_prompts.fileRequests[0].open);
    EXPECT_EQ(document().title().toStdWString(),
              L"chosen.bmp[3x2 | 24bpp | Not compressed | Flipped | Not Indexed]");
}

TEST_F(DocumentCommands, ReopeningDiscardsEdits) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("p.bmp", Picture3x2());
    document().open(file, "p.bmp");
    const Bytes original = BlockBytes(document().image());
    run(Command::InvertBlue);
    // The inversion was never saved, so the file still holds the first pixels. Opening the same
    // path must read it again rather than keep the edited picture.
    document().open(file, "p.bmp");
    EXPECT_EQ(BlockBytes(document().image()), original);
    EXPECT_TRUE(m_prompts.messages.empty());
}

} // namespace
