// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "IdatStream.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

struct Deflated {
    std::vector<std::uint8_t> stream; // the IDAT chunks' data, joined
    std::size_t chunks = 0;
};

Deflated Deflate(const std::vector<std::uint8_t>& data, const DeflateSettings& settings) {
    std::vector<std::uint8_t> file;
    PngChunkWriter chunks([&](std::span<const std::uint8_t> bytes) {
        file.insert(file.end(), bytes.begin(), bytes.end());
        return true;
    });
    IdatStream idat(data.size(), settings, chunks);
    for (std::size_t at = 0; at < data.size();) {
        const std::span<std::uint8_t> room = idat.room();
        const std::size_t count = std::min(room.size(), data.size() - at);
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), count, room.begin());
        EXPECT_TRUE(idat.fill(count));
        at += count;
    }
    EXPECT_TRUE(idat.finish()) << idat.failure();
    Deflated deflated;
    for (std::size_t at = 0; at + 12 <= file.size(); ++deflated.chunks) {
        const std::size_t length = std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 |
                                   std::size_t{file[at + 2]} << 8 | file[at + 3];
        deflated.stream.insert(deflated.stream.end(), file.begin() + at + 8,
                               file.begin() + at + 8 + length);
        at += 12 + length;
    }
    return deflated;
}

std::vector<std::uint8_t> Inflated(const std::vector<std::uint8_t>& stream, std::size_t most) {
    std::vector<std::uint8_t> data(most + 1);
    uLongf size = data.size();
    if (uncompress(data.data(), &size, stream.data(), stream.size()) != Z_OK) {
        return {};
    }
    data.resize(size);
    return data;
}

// A block of noise repeated: each part starts on bytes it has seen in the part before.
std::vector<std::uint8_t> RepeatedNoise(std::size_t bytes, std::size_t block) {
    std::mt19937 random(3);
    std::vector<std::uint8_t> noise(block), data(bytes);
    for (std::uint8_t& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    for (std::size_t i = 0; i < bytes; ++i) {
        data[i] = noise[i % block];
    }
    return data;
}

// zlib's parts are primed with the bytes before them: a part whose first bytes repeat the end
// of the one before is deflated by zlib, to a small part of what libdeflate, which starts each
// part afresh, makes of it. Either way, the parts join into one zlib stream of the bytes.
TEST(IdatStream, ZlibsPartsArePrimedWithTheBytesBeforeThem) {
    const std::vector<std::uint8_t> data = RepeatedNoise(1 << 20, 20000);
    const DeflateSettings alone{.level = 6, .threads = 4, .partBytes = 65536};
    DeflateSettings both = alone;
    both.zlibLevel = 5;
    const Deflated fresh = Deflate(data, alone);
    const Deflated primed = Deflate(data, both);
    EXPECT_EQ(fresh.chunks, 16u);
    EXPECT_EQ(primed.chunks, 16u);
    // libdeflate stores the block afresh in every part; zlib only in the first.
    EXPECT_GT(fresh.stream.size(), 16u * 20000);
    EXPECT_LT(primed.stream.size(), 2u * 20000 + 16u * 1000);
    EXPECT_EQ(Inflated(fresh.stream, data.size()), data);
    EXPECT_EQ(Inflated(primed.stream, data.size()), data);
}

// Parts of flat runs, noise and repeats mixed, some taken by one library and some by the other,
// of any size and on any number of threads: the same stream, which inflates to the bytes.
TEST(IdatStream, PartsOfBothLibrariesJoinTheSameOnAnyThreads) {
    std::mt19937 random(11);
    std::vector<std::uint8_t> data;
    const std::vector<std::uint8_t> repeated = RepeatedNoise(300000, 7000);
    while (data.size() < 1500000) {
        switch (random() % 3) {
        case 0:
            data.insert(data.end(), random() % 90000, static_cast<std::uint8_t>(random()));
            break;
        case 1:
            for (std::size_t i = random() % 90000; i > 0; --i) {
                data.push_back(static_cast<std::uint8_t>(random() % 7));
            }
            break;
        default:
            data.insert(data.end(), repeated.begin(),
                        repeated.begin() + static_cast<std::ptrdiff_t>(random() % 90000));
        }
    }
    for (const std::size_t partBytes :
         {std::size_t{1000}, std::size_t{40000}, std::size_t{300001}}) {
        const DeflateSettings one{.level = 6, .zlibLevel = 5, .threads = 1, .partBytes = partBytes};
        DeflateSettings eight = one;
        eight.threads = 8;
        const Deflated alone = Deflate(data, one);
        EXPECT_EQ(Deflate(data, eight).stream, alone.stream) << partBytes;
        EXPECT_EQ(Inflated(alone.stream, data.size()), data) << partBytes;
    }
}

} // namespace
