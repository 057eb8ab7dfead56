// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ClipboardImage.h"

#include "BmpImage.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <cstring>

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 124;

void Put(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A bottom-up 32-bpp file whose header declares the fourth byte as alpha where the picture has
// it, so that the reader keeps it.
ImageBlock BmpFileOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(image.width());
    const std::size_t pixels = rowBytes * static_cast<std::size_t>(image.height());
    ImageBlock block = ImageBlock::allocate(kFileHeader + kInfoHeader + pixels);
    if (!block) {
        return {};
    }
    std::uint8_t* data = block.data();
    std::memset(data, 0, kFileHeader + kInfoHeader);
    data[0] = 'B';
    data[1] = 'M';
    Put(data + 2, static_cast<std::uint32_t>(block.size()), 4);
    Put(data + 10, kFileHeader + kInfoHeader, 4);
    std::uint8_t* info = data + kFileHeader;
    Put(info, kInfoHeader, 4);
    Put(info + 4, static_cast<std::uint32_t>(image.width()), 4);
    Put(info + 8, static_cast<std::uint32_t>(image.height()), 4);
    Put(info + 12, 1, 2);
    Put(info + 14, 32, 2);
    Put(info + 16, 3, 4); // bit fields
    Put(info + 20, static_cast<std::uint32_t>(pixels), 4);
    Put(info + 40, 0x00FF0000, 4);
    Put(info + 44, 0x0000FF00, 4);
    Put(info + 48, 0x000000FF, 4);
    Put(info + 52, picture.hasAlphaChannel() ? 0xFF000000 : 0, 4); // an opaque one stays so
    Put(info + 56, 0x73524742, 4);                                 // sRGB
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(data + kFileHeader + kInfoHeader + rowBytes * (image.height() - 1 - y),
                    image.constScanLine(y), rowBytes);
    }
    return block;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The size an image format on the clipboard declares in its header, read without its pixels;
// invalid where none declares one.
QSize DeclaredSize(const QMimeData& data) {
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& format : data.formats()) {
        if (!readable.contains(format.toLatin1())) {
            continue;
        }
        QByteArray bytes = data.data(format);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if (const QSize size = reader.size(); size.isValid() && !size.isEmpty()) {
            return size;
        }
    }
    return {};
}

QString TooLarge(const QSize& size) {
    return QCoreApplication::translate("ClipboardImage",
                                       "The image on the clipboard is %1 x %2 pixels, too large "
                                       "to paste.")
        .arg(size.width())
        .arg(size.height());
}

} // namespace

QImage QImageOf(const BmpImage& image) {
    if (!image.hasImage()) {
        return {};
    }
    QImage picture(image.width(), image.height(),
                   image.hasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::memcpy(row, image.pixelAddress(0, image.height() - 1 - y),
                    4 * static_cast<std::size_t>(picture.width()));
        // The fourth byte means nothing in an opaque picture; Qt's opaque format wants 255.
        for (int x = 0; !image.hasAlpha() && x < picture.width(); ++x) {
            row[x] |= 0xFF000000;
        }
    }
    return picture;
}

std::unique_ptr<QMimeData> ClipboardDataOf(const BmpImage& image) {
    const QImage picture = QImageOf(image);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), Encoded(picture, "PNG"));
    data->setData(QStringLiteral("image/bmp"), Encoded(picture, "BMP"));
    return data;
}

bool ClipboardHasImage() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}

// Qt reads another program's image only up to its allocation limit, and holding a large one
// twice (Qt's and the working image) may fail: either way the user is told.
BmpImage PastedImage(QString& refusal) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasImage()) {
        return {};
    }
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) {
        // Qt's limit is in MiB of pixels, 4 bytes each at most.
        const QSize size = DeclaredSize(*data);
        const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
        refusal = size.isValid() && (limit == 0 || 4 * qint64{size.width()} * size.height() > limit)
                      ? TooLarge(size)
                      : QCoreApplication::translate(
                            "ClipboardImage", "The image on the clipboard could not be read.");
        return {};
    }
    BmpImage pasted = BmpImage::loadFromData(BmpFileOf(image));
    if (!pasted.hasImage()) {
        refusal = TooLarge(image.size());
    }
    return pasted;
}
