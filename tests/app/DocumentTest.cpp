// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Opening, titles, refusals, edits and saving, through the program's own objects.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "TavrioApp.h"
#include "TavrioDoc.h"
#include "TavrioView.h"

#include <QWidget>

namespace fs = std::filesystem;

namespace {

const std::wstring kRefusal =
    L": eigther wrong image type or compression applied.\nChoose another bitmap, please.";

using DocumentCommands = AppFixture;

TEST_F(DocumentCommands, StartsUntitledWithNoImage) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().GetWindowText(), L"Untitled - Tavrio");
    EXPECT_FALSE(Document().HasImage());
    EXPECT_TRUE(Frame().GetSafeHwnd()->isVisible());
}

TEST_F(DocumentCommands, OpeningTitlesTheWindowWithNameAndDescription) {
    ASSERT_TRUE(Start());
    const fs::path file = WriteBmp("photo.bmp", Picture3x2());
    Document().OpenImage(file.wstring(), L"photo.bmp");
    ASSERT_TRUE(Document().HasImage());
    EXPECT_EQ(Document().GetTitle(),
              L"photo.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");
    EXPECT_EQ(Frame().GetWindowText(),
              L"photo.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed] - Tavrio");
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(DocumentCommands, RefusalKeepsImageAndTitleAndNamesTheFile) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("good.bmp", Picture3x2()).wstring(), L"good.bmp");
    const std::wstring title = Frame().GetWindowText();
    const Bytes before = BlockBytes(Document().m_image);

    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    const std::vector<std::pair<std::wstring, fs::path>> refused = {
        {L"twelve.bmp", WriteBmp("twelve.bmp", BuildBmp(twelveBit))},
        {L"missing.bmp", m_folder / "missing.bmp"},
        {L"short.bmp", WriteBmp("short.bmp", Bytes(20, 0x42))},
    };
    for (const auto& [name, path] : refused) {
        m_seam.messages.clear();
        Document().OpenImage(path.wstring(), name);
        ASSERT_EQ(m_seam.messages.size(), 1u) << path;
        EXPECT_EQ(m_seam.messages[0].text, name + kRefusal);
        EXPECT_EQ(m_seam.messages[0].caption, L"Tavrio");
        EXPECT_EQ(m_seam.messages[0].owner, &View());
        EXPECT_EQ(Frame().GetWindowText(), title);
        EXPECT_EQ(BlockBytes(Document().m_image), before);
    }
}

TEST_F(DocumentCommands, RefusalBeforeAnyImageKeepsTheDefaultTitle) {
    ASSERT_TRUE(Start());
    Document().OpenImage((m_folder / "none.bmp").wstring(), L"none.bmp");
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(Frame().GetWindowText(), L"Untitled - Tavrio");
    EXPECT_FALSE(Document().HasImage());
}

TEST_F(DocumentCommands, FlipAndInvertCommandsEditTheImageAndUndoThemselves) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    const Bytes original = BlockBytes(Document().m_image);
    for (const UINT id : {ID_FLIP_X, ID_FLIP_Y, ID_INVERT_RED, ID_INVERT_GREEN, ID_INVERT_BLUE}) {
        Command(id);
        EXPECT_NE(BlockBytes(Document().m_image), original) << id;
        Command(id);
        EXPECT_EQ(BlockBytes(Document().m_image), original) << id;
    }
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(DocumentCommands, EditsChangeTheRightPixels) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    Command(ID_FLIP_X);
    EXPECT_EQ(PixelAt(Document().m_image, 0, 0), kPicture3x2[0][2]);
    Command(ID_FLIP_Y);
    EXPECT_EQ(PixelAt(Document().m_image, 0, 0), kPicture3x2[1][2]);
    Command(ID_INVERT_RED);
    EXPECT_EQ(PixelAt(Document().m_image, 0, 0), kPicture3x2[1][2] ^ 0xFF0000);
}

// Without an image the edits and zooms are silent: no box, the same title, the hint still shown.
TEST_F(DocumentCommands, CommandsWithoutAnImageChangeNothing) {
    ASSERT_TRUE(Start());
    SetViewSize(400, 300);
    const std::wstring title = Frame().GetWindowText();
    const QImage hint = GrabView();
    for (const UINT id : {ID_FLIP_X, ID_FLIP_Y, ID_INVERT_RED, ID_INVERT_GREEN, ID_INVERT_BLUE,
                          ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_ACTUAL_SIZE}) {
        Command(id);
    }
    EXPECT_FALSE(Document().HasImage());
    EXPECT_TRUE(m_seam.messages.empty());
    EXPECT_EQ(Frame().GetWindowText(), title);
    EXPECT_EQ(GrabView(), hint);
}

TEST_F(DocumentCommands, SaveBitmapWritesTheEditedImage) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    Command(ID_INVERT_GREEN);
    const fs::path out = m_folder / "out.bmp";
    fs::path existing = WriteBmp("existing.bmp", Bytes(5, 1));
    m_seam.fileAnswers = {out.wstring(), existing.wstring()};
    Command(ID_SAVE_BITMAP);
    Command(ID_SAVE_BITMAP); // an existing file is replaced without a question
    EXPECT_EQ(ReadFile(out), BlockBytes(Document().m_image));
    EXPECT_EQ(ReadFile(existing), BlockBytes(Document().m_image));
    EXPECT_TRUE(m_seam.messages.empty());
    ASSERT_EQ(m_seam.fileRequests.size(), 2u);
    EXPECT_FALSE(m_seam.fileRequests[0].open);
    EXPECT_EQ(m_seam.fileRequests[0].defaultExtension, L"bmp");
    EXPECT_EQ(m_seam.fileRequests[0].initialName, L".bmp");
    EXPECT_EQ(m_seam.fileRequests[0].filter, L"Bitmap Files (*.bmp)|*.bmp||");
}

TEST_F(DocumentCommands, FailedSaveIsReported) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    m_seam.fileAnswers = {(m_folder / "no-such-folder" / "out.bmp").wstring()};
    Command(ID_SAVE_BITMAP);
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
    Command(ID_SAVE_BITMAP);
    EXPECT_EQ(ReadFile(existing), Picture3x2());
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text, L"keep.bmp: the bitmap could not be saved.");
}

TEST_F(DocumentCommands, CancelledDialogsChangeNothing) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("p.bmp", Picture3x2()).wstring(), L"p.bmp");
    const std::wstring title = Frame().GetWindowText();
    m_seam.fileAnswers = {std::nullopt, std::nullopt};
    Command(ID_FILE_OPEN);
    Command(ID_SAVE_BITMAP);
    EXPECT_EQ(Frame().GetWindowText(), title);
    EXPECT_EQ(m_seam.fileRequests.size(), 2u);
    EXPECT_TRUE(m_seam.messages.empty());
}

TEST_F(DocumentCommands, FileOpenHandsPathAndNameToTheDocument) {
    ASSERT_TRUE(Start());
    const fs::path file = WriteBmp("chosen.bmp", Picture3x2(true));
    m_seam.fileAnswers = {file.wstring()};
    Command(ID_FILE_OPEN);
    ASSERT_EQ(m_seam.fileRequests.size(), 1u);
    EXPECT_TRUE(m_seam.fileRequests[0].open);
    EXPECT_EQ(m_seam.fileRequests[0].flags, 0x1004u);
    EXPECT_EQ(Document().GetTitle(),
              L"chosen.bmp[3x2 | 24bpp | Not compressed | Flipped | Not Indexed]");
}

TEST_F(DocumentCommands, ReopeningDiscardsEdits) {
    ASSERT_TRUE(Start());
    const fs::path file = WriteBmp("p.bmp", Picture3x2());
    Document().OpenImage(file.wstring(), L"p.bmp");
    const Bytes original = BlockBytes(Document().m_image);
    Command(ID_INVERT_BLUE);
    Document().OpenImage(file.wstring(), L"p.bmp");
    EXPECT_EQ(BlockBytes(Document().m_image), original);
    EXPECT_TRUE(m_seam.messages.empty());
}

} // namespace
