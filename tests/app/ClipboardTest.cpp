// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Edit, Copy and Paste through the desktop's clipboard.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ClipboardImage.h"
#include "ImageDocument.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace fs = std::filesystem;

namespace {

using Clipboard = AppFixture;

// The picture's pixels as Qt reads them, top row first, as 0xAARRGGBB.
std::vector<QRgb> Pixels(const QImage& image) {
    std::vector<QRgb> pixels;
    // With one common format, images that differ only in how they are stored compare equal. The
    // list holds no width or height, so sizes need a check of their own.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            pixels.push_back(argb.pixel(x, y));
        }
    }
    return pixels;
}

TEST_F(Clipboard, CopyThenPasteGivesTheEditedPictureAsANewUnsavedOne) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("c.bmp", CoordinateFile(7, 4)), "c.bmp"));
    run(Command::RotateClockwise);
    // Both are taken after the turn and before Copy: one is held against the pasted document, the
    // other against the bytes on the clipboard.
    const std::vector<std::uint32_t> edited = AllPixels(document().image());
    const std::vector<QRgb> shown = Pixels(QImageOf(document().image()));
    run(Command::Copy);

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    // Other programs paste PNG or BMP files' bytes; both hold the same pixels.
    for (const char* format : {"image/png", "image/bmp"}) {
        // No format is named, so Qt tells it from the bytes; missing or unreadable data gives a
        // null image.
        const QImage decoded = QImage::fromData(data->data(format));
        ASSERT_FALSE(decoded.isNull()) << format;
        // One turn makes the 7 x 4 picture 4 x 7.
        EXPECT_EQ(decoded.size(), QSize(4, 7)) << format;
        EXPECT_EQ(Pixels(decoded), shown) << format;
    }

    // The turn is an unsaved edit, so Paste asks before replacing it, and the answer has to be
    // waiting.
    m_seam.saveChangesAnswers = {QMessageBox::Discard};
    run(Command::Paste);
    EXPECT_EQ(m_seam.saveChangesAsked, std::vector<std::wstring>{L"Save the changes to c.bmp?"});
    EXPECT_EQ(document().name(), "Pasted");
    EXPECT_EQ(AllPixels(document().image()), edited);
    EXPECT_FALSE(document().image().hasAlpha()); // an opaque picture stays opaque
    // A pasted picture has no file yet, so it counts as modified before any edit.
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(windowTitle(), L"Pasted*" + document().description().toStdWString() + L" - Tavrio");
    EXPECT_NE(document().description().toStdWString().find(L"4x7"), std::wstring::npos);

    // Save bitmap offers the name and saves it; the window then shows that file.
    m_seam.fileAnswers = {(m_folder / "Pasted.bmp").wstring()};
    run(Command::SaveBitmap);
    ASSERT_FALSE(m_seam.fileRequests.empty());
    // The document's name is plain "Pasted"; the extension is added for the dialog.
    EXPECT_EQ(m_seam.fileRequests.back().initialName, L"Pasted.bmp");
    EXPECT_TRUE(fs::exists(m_folder / "Pasted.bmp"));
    EXPECT_EQ(document().name(), "Pasted.bmp");
    EXPECT_FALSE(document().isModified());
}

TEST_F(Clipboard, APictureWithAlphaKeepsIt) {
    ASSERT_TRUE(start());
    QImage picture(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Alpha runs from 40 at (0, 0) to 190 at (2, 1), different for each of the six pixels
            // and never 0 or 255, so a lost, swapped or rounded value shows up.
            picture.setPixel(x, y, qRgba(10 * x, 20 * y, 200, 40 + 60 * x + 30 * y));
        }
    }
    QApplication::clipboard()->setImage(picture);
    run(Command::Paste);
    ASSERT_TRUE(document().hasImage());
    EXPECT_TRUE(document().image().hasAlpha());
    EXPECT_EQ(Pixels(QImageOf(document().image())), Pixels(picture));
    // And copied back, the same.
    run(Command::Copy);
    EXPECT_EQ(Pixels(QApplication::clipboard()->image()), Pixels(picture));
}

TEST_F(Clipboard, PasteIsDisabledWithoutAnImageThere) {
    ASSERT_TRUE(start());
    // The one action is watched throughout: its state must follow the clipboard with no command
    // run in between.
    QAction* paste = mainWindow().action(Command::Paste);
    QApplication::clipboard()->setText("words");
    EXPECT_FALSE(paste->isEnabled());
    // Triggering a disabled QAction does nothing, so the document must stay empty.
    paste->trigger();
    EXPECT_FALSE(document().hasImage());
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QApplication::clipboard()->setImage(red);
    EXPECT_TRUE(paste->isEnabled());
    QApplication::clipboard()->clear();
    EXPECT_FALSE(paste->isEnabled());
}

} // namespace
