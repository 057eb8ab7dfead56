// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BitmapArray.h"

#include "DecodeFixtures.h"
#include "Os2BitmapHeader.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Makes a picture whose palette and rows have the sizes its header calls for, so that
// BuildBitmapArray gets consistent input and a test can then break one thing at a time. Width and
// height must not be negative, because they are converted to unsigned sizes.
Os2Bitmap Bitmap(std::int32_t width, std::int32_t height, std::uint16_t bits,
                 std::uint32_t infoSize = 12) {
    Os2Bitmap bitmap{kSignatureBitmap, width, height, bits, {}, {}, infoSize};
    // Up to 8 bits a pixel is an index, so the palette gets one colour for each value: 2 at 1 bit,
    // 16 at 4, 256 at 8. Deeper pictures keep an empty one.
    if (bits <= 8) {
        bitmap.palette.assign(std::size_t{1} << bits, 0x102030);
    }
    // Rows are padded to a multiple of four bytes: 20 pixels at 4 bits are 80 bits, and (80 + 31)
    // / 32 * 4 gives 12 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    bitmap.pixels.assign(stride * static_cast<std::size_t>(height), 0x5A);
    return bitmap;
}

// The defaulted comparison lets a whole list of shapes be checked in one expectation, order
// included.
struct EntryShape {
    std::int64_t width, height;
    std::uint16_t bits;
    bool operator==(const EntryShape&) const = default;
};

std::vector<EntryShape> ShapesOf(const BitmapArray& array) {
    std::vector<EntryShape> shapes;
    for (const BitmapArrayEntry& entry : array.entries) {
        shapes.push_back({entry.width(), entry.height(), entry.bitCount()});
    }
    return shapes;
}

TEST(BitmapArray, ListsEachEntryWhereItWasWrittenAndPicksTheLargestThenTheDeepest) {
    // Each inner list is one entry of the array. The second has a 64-byte info header instead of
    // the default 12, so the walk has to cope with both kinds in one file.
    const Os2File file = BuildBitmapArray(
        {{Bitmap(16, 16, 1)}, {Bitmap(32, 32, 24, 64)}, {Bitmap(32, 32, 8)}, {Bitmap(20, 40, 4)}});
    const BitmapArray array = WalkBitmapArray(file.bytes);
    ASSERT_EQ(array.refusal, "");
    EXPECT_EQ(ShapesOf(array),
              (std::vector<EntryShape>{{16, 16, 1}, {32, 32, 24}, {32, 32, 8}, {20, 40, 4}}));
    // The loop uses the same index for the builder's offset lists, so a wrong count must end the
    // test here.
    ASSERT_EQ(array.entries.size(), 4u);
    for (std::size_t i = 0; i < array.entries.size(); ++i) {
        const BitmapArrayEntry& entry = array.entries[i];
        EXPECT_EQ(entry.offset, file.entryOffsets[i]);
        EXPECT_EQ(entry.bitmap.offset, file.bitmapOffsets[i]);
        EXPECT_EQ(entry.bitmap.pixelOffset, file.pixelOffsets[i]);
        EXPECT_EQ(entry.displayWidth, 1024);
        EXPECT_EQ(entry.displayHeight, 768);
        EXPECT_FALSE(entry.icon);
    }
    // Area comes first: 32 by 32 is 1024 pixels against 800 for 20 by 40. The two pictures of 32
    // by 32 tie, and 24 bits beat 8, which leaves index 1.
    EXPECT_EQ(array.best(), 1u);
}

TEST(BitmapArray, ListsTheIconsItHolds) {
    // An icon's mask picture is stored at twice the icon's height, since it holds two masks one
    // above the other. Its 8 by 16 is therefore listed as 8 by 8.
    Os2Bitmap mask{kSignatureColourIcon,
                   8,
                   16,
                   1,
                   {0, 0xFFFFFF},
                   IconMaskBits(
                       8, 8, [](auto, auto) { return false; }, [](auto x, auto) { return x < 4; })};
    Os2Bitmap colour{kSignatureColourIcon, 8, 8, 4, std::vector<std::uint32_t>(16, 0x808080),
                     Bytes(4 * 8, 0x12)};
    Os2Bitmap black{kSignatureIcon, 16, 32, 1, {0, 0xFFFFFF}, Bytes(4 * 32, 0)};
    const Os2File file = BuildBitmapArray({{mask, colour}, {black}});
    const BitmapArray array = WalkBitmapArray(file.bytes);
    ASSERT_EQ(array.refusal, "");
    // The first entry takes its 4 bits from the colour picture and not from the 1-bit mask. The
    // second has no colour picture and stays at 1 bit.
    EXPECT_EQ(ShapesOf(array), (std::vector<EntryShape>{{8, 8, 4}, {16, 16, 1}}));
    ASSERT_TRUE(array.entries[0].icon);
    ASSERT_TRUE(array.entries[0].icon->colour);
    // The bitmap and pixel offsets are counted by picture, not by entry: 0 is the mask, 1 its
    // colour picture and 2 the black icon.
    EXPECT_EQ(array.entries[0].icon->colour->offset, file.bitmapOffsets[1]);
    EXPECT_EQ(array.entries[0].icon->colour->pixelOffset, file.pixelOffsets[1]);
    // Size goes before depth, so 16 by 16 at 1 bit is preferred to 8 by 8 at 4.
    EXPECT_EQ(array.best(), 1u);
}

// Overwrites the offset of the next entry, four bytes, lowest first, at byte 6 of the entry that
// starts at the given offset. The bounds are not checked, so the entry must lie wholly within the
// bytes.
void PutNext(Bytes& bytes, std::uint64_t entry, std::uint32_t next) {
    for (int i = 0; i < 4; ++i) {
        bytes[entry + 6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(next >> (8 * i));
    }
}

std::string Number(std::uint64_t value) {
    return std::to_string(value);
}

// The expected refusal is a function because it quotes offsets and sizes that are known only once
// the file has been built and damaged. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct BrokenArray {
    std::string name;
    std::function<void(Os2File&)> damage;
    std::function<std::string(const Os2File&)> refusal; // of the damaged file
};

class BrokenArrays : public testing::TestWithParam<BrokenArray> {};

TEST_P(BrokenArrays, AreRefusedWithWhereTheyBreak) {
    Os2File file = BuildBitmapArray({{Bitmap(4, 4, 1)}, {Bitmap(8, 8, 8)}, {Bitmap(2, 2, 24)}});
    // The damage comes before both the walk and the expected text, so that a file cut short is
    // quoted at its new size.
    GetParam().damage(file);
    const BitmapArray array = WalkBitmapArray(file.bytes);
    EXPECT_EQ(array.refusal, GetParam().refusal(file));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenArrays,
    testing::Values(
        BrokenArray{.name = "LoopBackToAnEarlierEntry",
                    .damage =
                        [](Os2File& f) {
                            // The messages count entries from 1 and the offset lists from 0, so
                            // index 2 is entry 3.
                            PutNext(f.bytes, f.entryOffsets[2],
                                    static_cast<std::uint32_t>(f.entryOffsets[1]));
                        },
                    .refusal =
                        [](const Os2File& f) {
                            return "entry 3 of the bitmap array, at " + Number(f.entryOffsets[2]) +
                                   ", points back to " + Number(f.entryOffsets[1]);
                        }},
        BrokenArray{.name = "PointsToItself",
                    .damage =
                        [](Os2File& f) {
                            // An entry that names itself is the shortest loop, and it is refused
                            // with the same words as a longer one.
                            PutNext(f.bytes, f.entryOffsets[1],
                                    static_cast<std::uint32_t>(f.entryOffsets[1]));
                        },
                    .refusal =
                        [](const Os2File& f) {
                            return "entry 2 of the bitmap array, at " + Number(f.entryOffsets[1]) +
                                   ", points back to " + Number(f.entryOffsets[1]);
                        }},
        BrokenArray{.name = "PointsPastTheEnd",
                    .damage = [](Os2File& f) { PutNext(f.bytes, f.entryOffsets[0], 100000); },
                    .refusal =
                        [](const Os2File& f) {
                            return "entry 1 of the bitmap array points past the file's end "
                                   "(100000 of " +
                                   Number(f.bytes.size()) + " bytes)";
                        }},
        BrokenArray{.name = "NextIsNotAnEntry",
                    .damage =
                        [](Os2File& f) {
                            // The offset is inside the file but leads to the second picture's own
                            // header, so the refusal comes from the signature BM found there.
                            PutNext(f.bytes, f.entryOffsets[0],
                                    static_cast<std::uint32_t>(f.bitmapOffsets[1]));
                        },
                    .refusal =
                        [](const Os2File& f) {
                            return "entry 2 of the bitmap array, at " + Number(f.bitmapOffsets[1]) +
                                   ", is BM, not BA";
                        }},
        BrokenArray{.name = "EntryHoldsSomethingElse",
                    .damage = [](Os2File& f) { f.bytes[f.bitmapOffsets[1]] = 'X'; },
                    .refusal =
                        [](const Os2File&) {
                            // Only the first letter of BM was overwritten, which is why the
                            // refusal quotes XM.
                            return std::string("entry 2 of the bitmap array holds XM, not a "
                                               "bitmap, icon or pointer");
                        }},
        BrokenArray{.name = "ColourTablePastTheEnd",
                    .damage = [](Os2File& f) { f.bytes.resize(f.bitmapOffsets[1] + 26 + 10); },
                    .refusal =
                        [](const Os2File& f) {
                            // The colour table follows the 14-byte file header and the 12-byte
                            // info header, hence 26. The cut leaves 10 bytes of it, far too few
                            // for 256 colours.
                            return "entry 2 of the bitmap array: the colour table at " +
                                   Number(f.bitmapOffsets[1] + 26) + " runs past the file's end (" +
                                   Number(f.bytes.size()) + " bytes)";
                        }}),
    [](const auto& info) { return info.param.name; });

TEST(BitmapArray, RefusesAFileThatIsNotOne) {
    // Four bytes are too few for an entry, and the length is looked at before the signature: the
    // refusal speaks of the file's end and not of BM.
    EXPECT_EQ(WalkBitmapArray(Bytes{'B', 'M', 0, 0}).refusal,
              "entry 1 of the bitmap array, at 0, runs past the file's end (4 bytes)");
    // Forty bytes are enough to get past the length check, so here the signature is what is
    // refused.
    Bytes bm(40, 0);
    bm[0] = 'B';
    bm[1] = 'M';
    EXPECT_EQ(WalkBitmapArray(bm).refusal, "entry 1 of the bitmap array, at 0, is BM, not BA");
}

} // namespace
