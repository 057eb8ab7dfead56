// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The headers' further fields, as the inspector shows them beside info's: read only from the
// bytes held and only inside the info header, whatever the header's size field claims.
#include "HeaderFields.h"

#include "BmpFixtures.h"
#include "FileLayout.h"
#include "LittleEndian.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string> Fields(const Bytes& file, std::size_t held) {
    FileLayout layout;
    std::string refusal;
    EXPECT_TRUE(ReadFileLayout(file.data(), held, file.size(), layout, refusal)) << refusal;
    std::map<std::string, std::string> fields;
    for (const HeaderField& field : MoreHeaderFields(layout, file.data(), held)) {
        fields[field.key] = field.value;
    }
    return fields;
}

// A V5 file with a colour space and a profile's place set in its header.
Bytes V5File() {
    BmpLayout layout = Picture3x2Layout();
    layout.infoSize = kV5HeaderSize;
    Bytes file = BuildBmp(layout);
    StoreU32(file.data() + kFileHeaderSize + 56, 0x73524742); // "sRGB"
    StoreU32(file.data() + kFileHeaderSize + 108, 2);
    StoreU32(file.data() + kFileHeaderSize + 112, 500);
    StoreU32(file.data() + kFileHeaderSize + 116, 3000);
    return file;
}

TEST(HeaderFields, TheFieldsPastTheBytesHeldAreLeftOut) {
    const Bytes file = V5File();
    struct Case {
        std::size_t held;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::size_t header = kFileHeaderSize;
    for (const Case& c : {
             Case{.held = file.size(),
            .present = {"colour_space", "intent", "profile_data", "profile_size"},
            .absent = {}},
             Case{.held = header + 60,
             .present = {"colour_space"},
             .absent = {"intent", "profile_data", "profile_size"}},
             Case{.held = header + 116,
             .present = {"colour_space", "intent", "profile_data"},
             .absent = {"profile_size"}},
             Case{.held = header + 56,
             .present = {"header_kind", "colours_used"},
             .absent = {"colour_space", "intent"}},
         }) {
        const auto fields = Fields(file, c.held);
        for (const std::string& key : c.present) {
            EXPECT_TRUE(fields.contains(key)) << key << " with " << c.held << " bytes";
        }
        for (const std::string& key : c.absent) {
            EXPECT_FALSE(fields.contains(key)) << key << " with " << c.held << " bytes";
        }
    }
    const auto whole = Fields(file, file.size());
    EXPECT_EQ(whole.at("header_kind"), "V5");
    EXPECT_EQ(whole.at("colour_space"), "sRGB");
    EXPECT_EQ(whole.at("intent"), "2");
    EXPECT_EQ(whole.at("profile_data"), "500");
    EXPECT_EQ(whole.at("profile_size"), "3000");
}

// Only V4 and V5 headers have a colour space: an OS/2 2.x header of 64 bytes holds other fields
// at the same place, and a 40-byte one ends before it.
TEST(HeaderFields, OnlyV4AndV5HeadersHaveAColourSpace) {
    for (const std::uint32_t size : {40u, 56u, 64u, 108u, 124u}) {
        BmpLayout layout = Picture3x2Layout();
        layout.infoSize = size;
        Bytes file = BuildBmp(layout);
        if (size > 60) {
            StoreU32(file.data() + kFileHeaderSize + 56, 0x4C494E4B); // "LINK"
        }
        const auto fields = Fields(file, file.size());
        EXPECT_EQ(fields.contains("colour_space"), size >= 108) << size;
        if (size >= 108) {
            EXPECT_EQ(fields.at("colour_space"), "LINK");
        }
    }
}

TEST(HeaderFields, TheHeadersKindIsToldByItsSize) {
    struct Case {
        std::uint32_t size;
        const char* kind;
    };
    for (const Case& c : {Case{12, "OS/2 1.x"}, Case{16, "OS/2 2.x"}, Case{40, "INFO"},
                          Case{52, "V2"}, Case{56, "V3"}, Case{64, "OS/2 2.x"}, Case{108, "V4"},
                          Case{124, "V5"}, Case{200, "longer"}}) {
        BmpLayout layout = Picture3x2Layout();
        layout.infoSize = c.size;
        const Bytes file = BuildBmp(layout);
        EXPECT_EQ(Fields(file, file.size()).at("header_kind"), c.kind) << c.size;
    }
}

} // namespace
