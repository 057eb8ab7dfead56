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
#include <QBuffer>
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
    const std::vector<std::uint32_t> edited = AllPixels(document().image());
    const std::vector<QRgb> shown = Pixels(QImageOf(document().image()));
    run(Command::Copy);

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    // Other programs paste PNG or BMP files' bytes; both hold the same pixels.
    for (const char* format : {"image/png", "image/bmp"}) {
        const QImage decoded = QImage::fromData(data->data(format));
        ASSERT_FALSE(decoded.isNull()) << format;
        EXPECT_EQ(decoded.size(), QSize(4, 7)) << format;
        EXPECT_EQ(Pixels(decoded), shown) << format;
    }

    m_prompts.saveChangesAnswers = {QMessageBox::Discard};
    run(Command::Paste);
    EXPECT_EQ(m_prompts.saveChangesAsked, std::vector<std::wstring>{L"Save the changes to c.bmp?"});
    EXPECT_EQ(document().name(), "Pasted");
    EXPECT_EQ(AllPixels(document().image()), edited);
    EXPECT_FALSE(document().image().hasAlpha()); // an opaque picture stays opaque
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(windowTitle(), L"Pasted*" + document().description().toStdWString() + L" - Tavrio");
    EXPECT_NE(document().description().toStdWString().find(L"4x7"), std::wstring::npos);

    // Save bitmap offers the name and saves it; the window then shows that file.
    m_prompts.fileAnswers = {(m_folder / "Pasted.bmp").wstring()};
    run(Command::SaveBitmap);
    ASSERT_FALSE(m_prompts.fileRequests.empty());
    EXPECT_EQ(m_prompts.fileRequests.back().initialName, L"Pasted.bmp");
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

// The bytes of a PNG file whose header declares width x height pixels of 8-bit RGBA, with a
// first image data chunk of a few bytes and the end: what a reader looks at for the size.
QByteArray PngHeaderOf(quint32 width, quint32 height) {
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xFFFFFFFF;
        for (const char byte : bytes) {
            c ^= static_cast<quint8>(byte);
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) != 0 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            }
        }
        return ~c;
    };
    const auto big = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<char>(value >> (24 - 8 * i));
        }
        return bytes;
    };
    const auto chunk = [&](const char* type, const QByteArray& body) {
        const QByteArray typed = QByteArray(type) + body;
        return big(static_cast<quint32>(body.size())) + typed + big(crc(typed));
    };
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", big(width) + big(height) + QByteArray("\x08\x06\x00\x00\x00", 5)) +
           chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", {});
}

// Another program's image as Qt's clipboard offers it: its PNG file, and Qt's image made from
// that file when asked for one.
class OtherProgramsImage : public QMimeData {
public:
    explicit OtherProgramsImage(QByteArray png) : m_png(std::move(png)) {}
    QStringList formats() const override {
        return {QStringLiteral("application/x-qt-image"), QStringLiteral("image/png")};
    }
    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType /*type*/) const override {
        if (format == QStringLiteral("image/png")) {
            return m_png;
        }
        return format == QStringLiteral("application/x-qt-image")
                   ? QVariant(QImage::fromData(m_png, "PNG"))
                   : QVariant();
    }

private:
    QByteArray m_png;
};

// Qt reads none so large: the user is told its size, and what was shown stays, unasked about.
TEST_F(Clipboard, AnImageTooLargeToHoldIsToldWithItsSize) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("c.bmp", CoordinateFile(7, 4)), "c.bmp"));
    run(Command::FlipX);
    const struct {
        const char* image;
        QByteArray png;
        std::wstring told;
    } cases[] = {
        {.image = "20000 x 20000",
         .png = PngHeaderOf(20000, 20000),
         .told = L"The image on the clipboard is 20000 x 20000 pixels, too large to paste."},
        {.image = "broken",
         .png = PngHeaderOf(3, 2).left(20),
         .told = L"The image on the clipboard could not be read."},
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setMimeData(new OtherProgramsImage(c.png));
        ASSERT_TRUE(mainWindow().action(Command::Paste)->isEnabled()) << c.image;
        m_prompts.messages.clear();
        run(Command::Paste);
        ASSERT_EQ(m_prompts.messages.size(), 1u) << c.image;
        EXPECT_EQ(m_prompts.messages[0].text, c.told) << c.image;
        EXPECT_TRUE(m_prompts.saveChangesAsked.empty()) << c.image;
        EXPECT_EQ(document().name(), "c.bmp") << c.image;
        EXPECT_TRUE(document().isModified()) << c.image;
    }
    // One within the limits pastes as ever.
    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    QApplication::clipboard()->setMimeData(new OtherProgramsImage(png));
    m_prompts.messages.clear();
    m_prompts.saveChangesAnswers = {QMessageBox::Discard};
    run(Command::Paste);
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(document().name(), "Pasted");
    EXPECT_EQ(document().image().width(), 3);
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
