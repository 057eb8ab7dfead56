// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpWriter.h"

#include "BmpBuilder.h"
#include "BmpFixtures.h"
#include "WriterTestSupport.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks BmpWriter by feeding it pictures from row sources in memory and comparing what comes out
// with the image model's own saved bytes, with a reading of the written file, or with tables of
// expected refusals and messages. A writer is built from a target and a row source, and the tests
// look at refusal() before taking any chunk, because a refused writer has size 0 and gives
// nothing. Two special sources stand in for real pictures: one has a size but no rows and counts
// requests, the other fails or changes at a chosen request. Together they pin down when rows are
// read, not just what is written.
Bytes SavedBytes(const BmpImage& image) {
    const BmpImage::SavedBytes saved = image.savedBytes();
    Bytes bytes;
    while (bytes.size() < saved.size) {
        const std::span<const std::uint8_t> chunk = saved.next();
        // An empty chunk before the full size leaves the bytes short, so the comparison in the
        // caller fails instead of this loop running for ever.
        if (chunk.empty()) {
            break;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    }
    return bytes;
}

TEST(BmpWriter, ThirtyTwoBitsAreWhatTheImageModelSaves) {
    // The largest value, at x 36 and y 10, is 0x6A6CBE, so the fourth byte is 0 in every pixel.
    const Bytes opaque = PictureOf(37, 11, [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(x * 0x10305 + y * 0x70001);
    });
    const Bytes alpha = AlphaPicture(23, 9, [](std::int32_t x, std::int32_t y) {
        const auto i = static_cast<std::uint32_t>(y * 23 + x);
        // The shift binds tighter than the bitwise or, so the conditional value lands in the alpha
        // byte. Every third pixel is opaque and the others take their own index as alpha, from 1
        // to 206, so no pixel has alpha 0.
        return (i * 0x9E3779B1u & 0xFFFFFF) | (i % 3 == 0 ? 255 : i % 256) << 24;
    });
    for (const Bytes& file : {opaque, alpha}) {
        const BmpImage image = LoadBytes(file);
        ASSERT_TRUE(image.hasImage());
        const BmpInfoHeader info = ReadInfoHeader(image.infoHeader());
        // The resolution is copied from the loaded header because it is part of the file: with
        // other values the headers would differ and the byte comparison below would fail.
        const BmpTarget target{.format = BmpFormat::Bits32,
                               .xPelsPerMeter = info.xPixelsPerMetre,
                               .yPelsPerMeter = info.yPixelsPerMetre};
        RowsInMemory rows(image.bits(), image.width(), image.height(),
                          image.hasAlpha() ? FourthByte::Alpha : FourthByte::Padding);
        BmpWriter writer(target, rows);
        ASSERT_TRUE(writer.inFileOrder());
        EXPECT_FALSE(writer.alphaDropped());
        const Bytes saved = SavedBytes(image);
        EXPECT_EQ(writer.size(), saved.size());
        EXPECT_EQ(WrittenBytes(writer), saved);
        // The size of the info header shows which kind was written: 124 bytes is the version 5
        // header, which has room for an alpha mask, and 40 bytes is the plain one.
        EXPECT_EQ(ReadStoredHeaders(saved).info.headerSize, image.hasAlpha() ? 124u : 40u);
    }
}

// A picture of exactly n colours.
WriterPicture PictureOfExactly(int n) {
    // The height is rounded up so that there are at least n pixels: 7342 colours need (7342 + 100)
    // / 101 = 73 rows, which is 7373 pixels.
    WriterPicture picture(101, (n + 100) / 101, FourthByte::Padding);
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            // The remainder sends the pixels left over after n back to the first colours, so the
            // last row is filled without adding a new one. The count is exact only as long as
            // Distinct gives a different colour for each index.
            picture.set(x, y, Distinct(static_cast<std::uint32_t>((y * 101 + x) % n)));
        }
    }
    return picture;
}

struct RefusalCase {
    std::string name;
    BmpFormat format;
    // Must be more than the format's palette holds, since the test expects a refusal at this
    // number.
    int colours;
    std::string message;
};

class ColourRefusal : public testing::TestWithParam<RefusalCase> {};

// Takes a picture with too many colours and checks both the reason given and that the refused
// writer is inert through each way of getting bytes from it.
TEST_P(ColourRefusal, SaysHowManyColoursThePictureHasAndTheFormatHolds) {
    const RefusalCase& c = GetParam();
    const WriterPicture picture = PictureOfExactly(c.colours);
    RowsInMemory rows = picture.rows();
    BmpWriter writer({.format = c.format}, rows);
    ASSERT_TRUE(writer.refusal());
    EXPECT_EQ(writer.refusal()->reason, BmpWriteRefusal::Reason::TooManyColours);
    // The full count is expected, not one that stops as soon as the palette overflows: 7342 is
    // reported even though 257 would be enough to refuse.
    EXPECT_EQ(writer.refusal()->colours, c.colours);
    EXPECT_EQ(DescribeRefusal(*writer.refusal()), c.message);
    EXPECT_EQ(writer.size(), 0u);
    EXPECT_TRUE(writer.next().empty());
    EXPECT_TRUE(writer.nextPlaced().bytes.empty());
    // The sink accepts everything, so the false can come only from the refusal.
    EXPECT_FALSE(writer.writeTo([](std::span<const std::uint8_t>) { return true; }));
    // One fewer colour fits.
    const WriterPicture fewer = PictureOfExactly(c.colours - 1);
    RowsInMemory fewerRows = fewer.rows();
    // With 257 colours one fewer is 256, which fits in 8 bits, so no refusal is expected. The 7342
    // case still has 7341 and must be refused again, which is why the expectation is computed
    // rather than fixed.
    EXPECT_EQ(BmpWriter({.format = c.format}, fewerRows).refusal().has_value(),
              c.colours - 1 > PaletteCapacity(c.format));
}

// The name of each case becomes part of the GoogleTest test name, so it must be unique and made of
// letters, digits and underscores. The messages cover the thousands mark in 7,342 and the change
// between "an 8-bit" and "a 4-bit".
INSTANTIATE_TEST_SUITE_P(
    Table, ColourRefusal,
    testing::Values(
        RefusalCase{.name = "Bits8",
                    .format = BmpFormat::Bits8,
                    .colours = 7342,
                    .message = "the picture has 7,342 colours; an 8-bit BMP holds at most 256"},
        RefusalCase{.name = "Bits8Rle",
                    .format = BmpFormat::Bits8Rle,
                    .colours = 257,
                    .message = "the picture has 257 colours; an 8-bit BMP holds at most 256"},
        RefusalCase{.name = "Bits4Rle",
                    .format = BmpFormat::Bits4Rle,
                    .colours = 17,
                    .message = "the picture has 17 colours; a 4-bit BMP holds at most 16"},
        RefusalCase{.name = "Bits1",
                    .format = BmpFormat::Bits1,
                    .colours = 3,
                    .message = "the picture has 3 colours; a 1-bit BMP holds at most 2"}),
    [](const auto& info) { return info.param.name; });

TEST(BmpWriter, NumbersForPeopleHaveTheirThousandsMarked) {
    struct Case {
        std::int64_t number;
        std::string text;
    };
    // 999 and 1000 lie on either side of the first comma. INT64_MIN is here because its positive
    // counterpart does not fit in 64 signed bits, so simply negating the number before splitting
    // it would overflow.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"},
                          Case{7342, "7,342"}, Case{65535, "65,535"}, Case{1234567, "1,234,567"},
                          Case{-4321, "-4,321"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(WithThousands(c.number), c.text);
    }
}

struct AlphaCase {
    std::string name;
    BmpFormat format;
    Colour odd; // one pixel's colour among opaque ones
    bool dropped;
    // Depends on the format alone, so it is filled in for opaque cases too, where nothing was
    // dropped.
    std::string message;
};

class Transparency : public testing::TestWithParam<AlphaCase> {};

// Writes a picture with an alpha channel to formats that have none, then reads the file back to
// check that the colours survived and the alpha did not.
TEST_P(Transparency, IsDroppedAndSaidSoOnlyWhereAPixelIsNotOpaque) {
    const AlphaCase& c = GetParam();
    WriterPicture picture(9, 7, FourthByte::Alpha);
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            // Five opaque colours and the odd one make at most six, which fits even the 4-bit
            // palette, so no case here is refused for its colours.
            picture.set(x, y, 0xFF000000u | Distinct(static_cast<std::uint32_t>(x + y) % 5));
        }
    }
    // Row 0 is the bottom row, so this is the last pixel in bottom-up order. A search for
    // transparency that stopped early would miss it.
    picture.set(8, 6, c.odd); // the last pixel of the top row
    RowsInMemory rows = picture.rows();
    BmpWriter writer({.format = c.format}, rows);
    ASSERT_FALSE(writer.refusal());
    // Asked before any chunk is taken: the answer must already be known then.
    EXPECT_EQ(writer.alphaDropped(), c.dropped);
    EXPECT_EQ(DescribeAlphaDropped(c.format), c.message);
    const BmpImage read = LoadBytes(WrittenBytes(writer));
    ASSERT_TRUE(read.hasImage());
    EXPECT_FALSE(read.hasAlpha());
    EXPECT_TRUE(FourthBytesAreZero(read));
    std::vector<std::uint32_t> expected = picture.rgb();
    // Sixteen-bit formats keep fewer levels for each channel, so the expected colours have to go
    // through the same loss before they are compared.
    if (BitsPerPixel(c.format) == 16) {
        for (std::uint32_t& p : expected) {
            p = SixteenBitReading(p, c.format == BmpFormat::Bits16Rgb565);
        }
    }
    EXPECT_EQ(AllPixels(read), expected);
}

// The odd pixels cover both ends of the rule: alpha 0xFE, one below opaque, already counts as
// transparency, while 0xFF does not. The opaque cases show that a source with an alpha channel is
// not enough by itself to report a loss.
INSTANTIATE_TEST_SUITE_P(
    Table, Transparency,
    testing::Values(AlphaCase{.name = "TranslucentIn24",
                              .format = BmpFormat::Bits24,
                              .odd = 0x80123456,
                              .dropped = true,
                              .message = "transparency dropped (a 24-bit BMP has none)"},
                    AlphaCase{.name = "OpaqueIn24",
                              .format = BmpFormat::Bits24,
                              .odd = 0xFF123456,
                              .dropped = false,
                              .message = "transparency dropped (a 24-bit BMP has none)"},
                    AlphaCase{.name = "TranslucentIn565",
                              .format = BmpFormat::Bits16Rgb565,
                              .odd = 0xFE000000,
                              .dropped = true,
                              .message = "transparency dropped (a 16-bit BMP has none)"},
                    AlphaCase{.name = "TransparentIn8Rle",
                              .format = BmpFormat::Bits8Rle,
                              .odd = 0x00FFFFFF,
                              .dropped = true,
                              .message = "transparency dropped (an 8-bit BMP has none)"},
                    AlphaCase{.name = "OpaqueIn4",
                              .format = BmpFormat::Bits4,
                              .odd = 0xFF000000,
                              .dropped = false,
                              .message = "transparency dropped (a 4-bit BMP has none)"}),
    [](const auto& info) { return info.param.name; });

// A source of any size that gives no rows, and counts how often it was asked.
class SizeOnly final : public RowSource {
public:
    SizeOnly(std::int32_t width, std::int32_t height) : m_width(width), m_height(height) {}
    std::int32_t width() const override { return m_width; }
    std::int32_t height() const override { return m_height; }
    FourthByte fourthByte() const override { return FourthByte::Padding; }
    RowAccess access() const override { return RowAccess::Any; }
    // Counts the request before failing it, so a test can tell that rows were never asked for from
    // the case where they were asked for and refused.
    std::optional<PixelRows> band(std::int32_t, std::int32_t) override {
        ++asked;
        return std::nullopt;
    }
    int asked = 0;

private:
    std::int32_t m_width, m_height;
};

// Checks that the size limits are decided from width, height and format alone, on both sides of
// the largest file that fits.
TEST(BmpWriter, SizesTheFormatCannotHoldAreRefusedBeforeAnyRowIsRead) {
    using Reason = BmpWriteRefusal::Reason;
    struct Case {
        BmpFormat format;
        std::int32_t width, height;
        Reason reason;
    };
    // Bits16 at 65536 x 32768 is the tightest of the oversized cases: 131072 bytes a row times
    // 32768 rows is exactly 2^32, one more than a 32-bit file size can hold even before the
    // headers. Bits1 at the widest has 268,435,456 bytes a row, so 20 rows come to more than 5
    // billion.
    for (const Case& c : {
             // Rows times stride past 4 GB, and past 64 bits when multiplied out naively.
             Case{BmpFormat::Bits24, 70000, 70000, Reason::TooLarge},
             Case{BmpFormat::Bits32, INT32_MAX, INT32_MAX, Reason::TooLarge},
             Case{BmpFormat::Bits16, 65536, 32768, Reason::TooLarge},
             Case{BmpFormat::Bits1, INT32_MAX, 20, Reason::TooLarge},
             Case{BmpFormat::Bits8, 100000, 50000, Reason::TooLarge},
             // Wider than a run-length row's encoder takes.
             Case{BmpFormat::Bits8Rle, (1 << 30) + 1, 1, Reason::TooLarge},
             Case{BmpFormat::Bits24, 0, 5, Reason::NoPicture},
             Case{BmpFormat::Bits4Rle, 5, 0, Reason::NoPicture},
             Case{BmpFormat::Bits32, -3, 5, Reason::NoPicture},
         }) {
        SCOPED_TRACE(std::string(BmpFormatName(c.format)) + " " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        SizeOnly source(c.width, c.height);
        BmpWriter writer({.format = c.format}, source);
        ASSERT_TRUE(writer.refusal());
        EXPECT_EQ(writer.refusal()->reason, c.reason);
        EXPECT_EQ(source.asked, 0);
        EXPECT_EQ(writer.size(), 0u);
    }
    EXPECT_EQ(DescribeRefusal({.reason = Reason::TooLarge, .format = BmpFormat::Bits24}),
              "the picture is too large for a 24-bit BMP file");
    // 4 GB less the headers is the most: a column of 24-bit pixels, 4 bytes a row.
    SizeOnly largest(1, 1073741810);
    const BmpWriter fits({.format = BmpFormat::Bits24}, largest);
    EXPECT_FALSE(fits.refusal());
    // The rows take 1073741810 x 4 = 4294967240 bytes and the headers 14 + 40 = 54, which gives
    // 4294967294, one below the largest 32-bit value.
    EXPECT_EQ(fits.size(), 0xFFFFFFFFu - 1);
    // A 24-bit file needs no palette and this source has no alpha, so neither building the writer
    // nor asking for its size has a reason to read rows.
    EXPECT_EQ(largest.asked, 0);
    // One more row of 4 bytes brings the file to 4294967298 bytes, which no longer fits in 32
    // bits.
    SizeOnly oneRowMore(1, 1073741811);
    EXPECT_EQ(BmpWriter({.format = BmpFormat::Bits24}, oneRowMore).refusal()->reason,
              Reason::TooLarge);
}

// A picture in memory whose rows cannot be had at one request, or change at one: a row turns to
// a colour it did not have, or to one colour of its own.
enum class Change { None, NewColour, FlatRow };

// Numbers the requests for bands from 0 in m_asked and acts when the number equals m_failAt or
// m_changeAt. A value of -1 is never reached, so it turns that behaviour off.
class Unsteady final : public RowSource {
public:
    Unsteady(WriterPicture picture, int failAt, int changeAt, Change change)
        : m_picture(std::move(picture)), m_failAt(failAt), m_changeAt(changeAt), m_change(change) {}
    std::int32_t width() const override { return m_picture.width; }
    std::int32_t height() const override { return m_picture.height; }
    FourthByte fourthByte() const override { return m_picture.fourth; }
    RowAccess access() const override { return RowAccess::Any; }
    std::optional<PixelRows> band(std::int32_t first, std::int32_t count) override {
        // The change is made before the band is given, so this request already sees it, and it
        // stays for later ones. Only row 0 changes. A flat row takes the first colour of row 1,
        // which the picture already had, so the palette still covers it and just the run lengths
        // differ.
        if (m_asked == m_changeAt) {
            for (std::int32_t x = 0; x < m_picture.width; ++x) {
                m_picture.set(x, 0,
                              m_change == Change::NewColour ? 0x00ABCDEF : m_picture.at(0, 1));
            }
        }
        // The count goes up even when the request fails, so only that one request fails and a
        // later one would get its rows.
        if (m_asked++ == m_failAt) {
            return std::nullopt;
        }
        return m_picture.rows().band(first, count);
    }

private:
    WriterPicture m_picture;
    int m_failAt;
    int m_changeAt;
    Change m_change;
    int m_asked = 0;
};

TEST(BmpWriter, RowsThatCannotBeHadOrThatChangeStopTheWrite) {
    // Two bands: 1100 x 300 pixels is more than a band of a megabyte. Each pass asks for both:
    // the census (0, 1), which plans run-length rows too, then the file (2, 3). A reduced
    // picture's run-length rows are planned in a pass of their own, after the census.
    const WriterPicture picture = PictureOfColours(40, false, 1100, 300);
    struct Case {
        BmpFormat format;
        int failAt;
        int changeAt;
        Change change;
        bool refused; // else the chunks end early
    };
    // The request number decides the outcome. For Bits8, failing at 1 falls in the census and is a
    // refusal, while failing at 3 falls in the file pass and cuts the chunks short. Bits24 has no
    // census, so its request 1 is already part of the file.
    for (const Case& c : {Case{BmpFormat::Bits8, 0, -1, Change::None, true},
                          Case{BmpFormat::Bits8, 1, -1, Change::None, true},
                          Case{BmpFormat::Bits8, 3, -1, Change::None, false},
                          Case{BmpFormat::Bits8Rle, 1, -1, Change::None, true},
                          Case{BmpFormat::Bits8Rle, 3, -1, Change::None, false},
                          Case{BmpFormat::Bits24, 1, -1, Change::None, false},
                          Case{BmpFormat::Bits8, -1, 2, Change::NewColour, false},
                          Case{BmpFormat::Bits8Rle, -1, 2, Change::NewColour, false},
                          Case{BmpFormat::Bits8Rle, -1, 2, Change::FlatRow, false}}) {
        SCOPED_TRACE(std::string(BmpFormatName(c.format)) + " failing at " +
                     std::to_string(c.failAt) + ", changing at " + std::to_string(c.changeAt));
        Unsteady source(picture, c.failAt, c.changeAt, c.change);
        BmpWriter writer({.format = c.format}, source);
        if (c.refused) {
            ASSERT_TRUE(writer.refusal());
            EXPECT_EQ(writer.refusal()->reason, BmpWriteRefusal::Reason::RowsUnreadable);
            continue;
        }
        ASSERT_FALSE(writer.refusal());
        std::uint64_t given = 0;
        // The sink never asks to stop, so a false result here means that the rows failed.
        EXPECT_FALSE(writer.writeTo([&](std::span<const std::uint8_t> chunk) {
            given += chunk.size();
            return true;
        }));
        EXPECT_TRUE(writer.rowsFailed());
        // The size was promised before the rows failed and is not lowered afterwards, so fewer
        // bytes given than promised is the sign of a cut file.
        EXPECT_LT(given, writer.size());
        // The source would answer another request, so this shows that the writer stays stopped
        // after a failure.
        EXPECT_TRUE(writer.next().empty());
    }
}

} // namespace
