// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// What a split does to what others left in its folder, and what a killed split leaves.
#include "BmpFile.h"
#include "BmpFixtures.h"
#include "SplitIntoTiles.h"
#include "TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path FolderText(const fs::path& folder) {
    return folder.string() + "/";
}

// Both ways of splitting: from the opened picture and straight from the file.
using Splitter =
    std::function<SplitResult(const fs::path& file, std::int32_t side, const fs::path& folder)>;

std::vector<std::pair<const char*, Splitter>> Splitters() {
    return {
        {"the picture",
         [](const fs::path& file, std::int32_t side, const fs::path& folder) {
             return SplitIntoTiles(BmpImage::loadFromFile(file), side, FolderText(folder), {}, 2);
         }},
        {"the file",
         [](const fs::path& file, std::int32_t side, const fs::path& folder) {
             const BmpFile reader(file, BmpFile::Reading::Bands);
             return SplitFileIntoTiles(reader, side, FolderText(folder), {}, 2);
         }},
    };
}

// Another user's link at a tile's name in a shared folder redirects nothing: the linked file
// stays as it was and the tile takes the name. What cannot be replaced is a failed tile with
// its reason.
TEST(SplitSafety, WhatOthersPlantAtATilesNameIsNeverWrittenThrough) {
    const TempFolder source;
    const fs::path picture = source.write("picture.bmp", CoordinateFile(20, 10));
    const Bytes victimData(64, 0x5A);
    for (const auto& [how, split] : Splitters()) {
        const TempFolder shared;
        const fs::path victim = source.write("victim.bmp", victimData);
        fs::create_symlink(victim, shared / "[splitted]Y1X1.bmp");
        ASSERT_EQ(::mkfifo((shared / "[splitted]Y2X2.bmp").c_str(), 0666), 0);
        const SplitResult result = split(picture, 2, shared.path());
        EXPECT_EQ(result.written, 3) << how;
        EXPECT_EQ(result.failed, 1) << how;
        EXPECT_EQ(result.firstFailure,
                  (shared / "[splitted]Y2X2.bmp").string() + ": not a regular file")
            << how;
        EXPECT_TRUE(ReadFile(victim) == victimData) << how;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shared / "[splitted]Y1X1.bmp"))) << how;
        EXPECT_TRUE(fs::is_fifo(shared / "[splitted]Y2X2.bmp")) << how;
    }
}

// A split killed at any moment into an empty folder leaves tiles, each of them whole, and
// nothing else.
TEST(SplitSafety, AKilledSplitLeavesOnlyWholeTiles) {
    const TempFolder source;
    const fs::path picture = source.write("picture.bmp", CoordinateFile(1200, 800));
    const std::uintmax_t tileSize = 54 + 4 * (1200 / 20) * (800 / 20);
    std::mt19937 random(4711);
    int seen = 0;
    for (const auto& [how, split] : Splitters()) {
        for (int run = 0; run < 12; ++run) {
            const TempFolder folder;
            const pid_t child = ::fork();
            if (child == 0) {
                split(picture, 20, folder.path());
                ::_exit(0);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            for (const auto& entry : fs::directory_iterator(folder.path())) {
                const std::string name = entry.path().filename().string();
                EXPECT_TRUE(name.starts_with("[splitted]Y") && name.ends_with(".bmp"))
                    << how << ": " << name;
                EXPECT_EQ(fs::file_size(entry.path()), tileSize) << how << ": " << name;
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0); // some kills came after the first tiles
}

} // namespace
