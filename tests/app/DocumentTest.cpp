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

const std::wstring kRefusal =
    L": eigther wrong image type or compression applied.\nChoose another bitmap, please.";

using DocumentCommands = AppFixture;

TEST_F(DocumentCommands, StartsUntitledWithNoImage) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(WindowTitle(), L"Untitled - Tavrio");
    EXPECT_FALSE(Document().hasImage());
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(DocumentCommands, OpeningTitlesTheWindowWithNameAndDescription) {
    ASSERT_TRUE(Start());
    const fs::path file = WriteBmp("photo.bmp", Picture3x2());
    Document().open(file, "photo.bmp");
    ASSERT_TRUE(Document().hasImage());
    EXPECT_EQ(Document().title().toStdWString(),
              L"photo.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");
    EXPECT_EQ(WindowTitle(),
              L"photo.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed] - Tavrio");
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(DocumentCommands, RefusalKeepsImageAndTitleAndNamesTheFile) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("good.bmp", Picture3x2()), "good.bmp");
    const std::wstring title = WindowTitle();
    const Bytes before = BlockBytes(Document().image());

    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    const std::vector<std::pair<std::wstring, fs::path>> refused = {
        {L"twelve.bmp", WriteBmp("twelve.bmp", BuildBmp(twelveBit))},
        {L"missing.bmp", m_folder / "missing.bmp"},
        {L"short.bmp", WriteBmp("short.bmp", Bytes(20, 0x42))},
    };
    for (const auto& [name, path] : refused) {
        m_seam.messages.clear();
        Document().open(path, QString::fromStdWString(name));
        ASSERT_EQ(m_seam.messages.size(), 1u) << path;
        EXPECT_EQ(m_seam.messages[0].text, name + kRefusal);
        EXPECT_EQ(m_seam.messages[0].caption, L"Tavrio");
        EXPECT_EQ(m_seam.messages[0].owner, &View());
        EXPECT_EQ(WindowTitle(), title);
        EXPECT_EQ(BlockBytes(Document().image()), before);
    }
}

TEST_F(DocumentCommands, RefusalBeforeAnyImageKeepsTheDefaultTitle) {
    ASSERT_TRUE(Start());
    Document().open((m_folder / "none.bmp"), "none.bmp");
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(WindowTitle(), L"Untitled - Tavrio");
    EXPECT_FALSE(Document().hasImage());
}

TEST_F(DocumentCommands, FlipAndInvertCommandsEditTheImageAndUndoThemselves) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("p.bmp", Picture3x2()), "p.bmp");
    const Bytes original = BlockBytes(Document().image());
    for (const Command id : {Command::FlipX, Command::FlipY, Command::InvertRed,
                             Command::InvertGreen, Command::InvertBlue}) {
        Run(id);
        EXPECT_NE(BlockBytes(Document().image()), original) << static_cast<int>(id);
        Run(id);
        EXPECT_EQ(BlockBytes(Document().image()), original) << static_cast<int>(id);
    }
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(DocumentCommands, EditsChangeTheRightPixels) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("p.bmp", Picture3x2()), "p.bmp");
    Run(Command::FlipX);
    EXPECT_EQ(PixelAt(Document().image(), 0, 0), kPicture3x2[0][2]);
    Run(Command::FlipY);
    EXPECT_EQ(PixelAt(Document().image(), 0, 0), kPicture3x2[1][2]);
    Run(Command::InvertRed);
    EXPECT_EQ(PixelAt(Document().image(), 0, 0), kPicture3x2[1][2] ^ 0xFF0000);
}

// Without an image the edits and zooms are silent: no box, the same title, the hint still shown.
TEST_F(DocumentCommands, CommandsWithoutAnImageChangeNothing) {
    ASSERT_TRUE(Start());
    SetViewSize(400, 300);
    const std::wstring title = WindowTitle();
    const QImage hint = GrabView();
    for (const Command id :
         {Command::FlipX, Command::FlipY, Command::InvertRed, Command::InvertGreen,
          Command::InvertBlue, Command::ZoomIn, Command::ZoomOut, Command::ActualSize}) {
        Run(id);
    }
    EXPECT_FALSE(Document().hasImage());
    EXPECT_TRUE(m_seam.messages.empty());
    EXPECT_EQ(WindowTitle(), title);
    EXPECT_EQ(GrabView(), hint);
}

TEST_F(DocumentCommands, SaveBitmapWritesTheEditedImage) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("p.bmp", Picture3x2()), "p.bmp");
    Run(Command::InvertGreen);
    const fs::path out = m_folder / "out.bmp";
    fs::path existing = WriteBmp("existing.bmp", Bytes(5, 1));
    m_seam.fileAnswers = {out.wstring(), existing.wstring()};
    Run(Command::SaveBitmap);
    Run(Command::SaveBitmap); // an existing file is replaced without a question
    EXPECT_EQ(ReadFile(out), BlockBytes(Document().image()));
    EXPECT_EQ(ReadFile(existing), BlockBytes(Document().image()));
    EXPECT_TRUE(m_seam.messages.empty());
    ASSERT_EQ(m_seam.fileRequests.size(), 2u);
    EXPECT_FALSE(m_seam.fileRequests[0].open);
    EXPECT_EQ(m_seam.fileRequests[0].defaultExtension, L"bmp");
    EXPECT_EQ(m_seam.fileRequests[0].initialName, L".bmp");
    EXPECT_EQ(m_seam.fileRequests[0].filters, QStringList{"Bitmap Files (*.bmp *.BMP)"});
}

TEST_F(DocumentCommands, FailedSaveIsReported) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("p.bmp", Picture3x2()), "p.bmp");
    m_seam.fileAnswers = {(m_folder / "no-such-folder" / "out.bmp").wstring()};
    Run(Command::SaveBitmap);
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text,
              L"out.bmp: the bitmap could not be saved (No such file or directory).");
    EXPECT_EQ(m_seam.messages[0].owner, &View());
    EXPECT_FALSE(fs::exists(m_folder / "no-such-folder"));
}

TEST_F(DocumentCommands, SavingWithNoImageWritesNothing) {
    ASSERT_TRUE(Start());
    const fs::path existing = WriteBmp("keep.bmp", Picture3x2());
    m_seam.fileAnswers = {existing.wstring()};
    Run(Command::SaveBitmap);
    EXPECT_EQ(ReadFile(existing), Picture3x2());
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text, L"keep.bmp: the bitmap could not be saved.");
}

TEST_F(DocumentCommands, CancelledDialogsChangeNothing) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("p.bmp", Picture3x2()), "p.bmp");
    const std::wstring title = WindowTitle();
    m_seam.fileAnswers = {std::nullopt, std::nullopt};
    Run(Command::Open);
    Run(Command::SaveBitmap);
    EXPECT_EQ(WindowTitle(), title);
    EXPECT_EQ(m_seam.fileRequests.size(), 2u);
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(DocumentCommands, FileOpenHandsPathAndNameToTheDocument) {
    ASSERT_TRUE(Start());
    const fs::path file = WriteBmp("chosen.bmp", Picture3x2(true));
    m_seam.fileAnswers = {file.wstring()};
    Run(Command::Open);
    ASSERT_EQ(m_seam.fileRequests.size(), 1u);
    EXPECT_TRUE(m_seam.fileRequests[0].open);
    EXPECT_EQ(Document().title().toStdWString(),
              L"chosen.bmp[3x2 | 24bpp | Not compressed | Flipped | Not Indexed]");
}

TEST_F(DocumentCommands, ReopeningDiscardsEdits) {
    ASSERT_TRUE(Start());
    const fs::path file = WriteBmp("p.bmp", Picture3x2());
    Document().open(file, "p.bmp");
    const Bytes original = BlockBytes(Document().image());
    Run(Command::InvertBlue);
    Document().open(file, "p.bmp");
    EXPECT_EQ(BlockBytes(Document().image()), original);
    EXPECT_TRUE(m_seam.messages.empty());
}

} // namespace
