// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Qt reads every BMP format tavrio-cli writes as Tavrio does.
#include "BmpFormatFiles.h"
#include "TempFolder.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(BmpFormatsQt, EachFileReadsBackAlikeInQImage) {
    const TempFolder folder;
    const std::vector<SourcePicture> sources = SourcePictures();
    const std::vector<WrittenFile> written = EveryFormatOfEverySource(folder.path(), sources);
    ASSERT_EQ(written.size(), sources.size() * kBmpFormats.size());
    for (const WrittenFile& w : written) {
        SCOPED_TRACE(w.name);
        ASSERT_EQ(w.status, 0) << w.err;
        QImage image(QString::fromStdString(w.path.string()), "BMP");
        ASSERT_FALSE(image.isNull());
        image = image.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.width(), kSourceWidth);
        ASSERT_EQ(image.height(), kSourceHeight);
        // Qt widens 5 and 6 bits by a shift alone, up to 7 levels below the nearest.
        const int tolerance = w.tolerance > 0 ? 7 : 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const std::uint32_t wanted =
                    w.expected[static_cast<std::size_t>(y * kSourceWidth + x)];
                const QRgb got = row[x];
                ASSERT_EQ(qAlpha(got), static_cast<int>(wanted >> 24)) << x << "," << y;
                if (qAlpha(got) == 0) {
                    continue; // nothing of it shows
                }
                for (const int shift : {0, 8, 16}) {
                    ASSERT_NEAR(static_cast<int>((got >> shift) & 255),
                                static_cast<int>((wanted >> shift) & 255), tolerance)
                        << x << "," << y;
                }
            }
        }
    }
}

} // namespace
