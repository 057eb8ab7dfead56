// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TileFolder.h"

#include "FolderEntries.h"
#include "TempFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// One folder opened for many tiles: a free name gets its tile, what stands at a taken one is
// replaced or left as for a single write, and a tile of another folder goes there.
TEST(TileFolder, WritesEveryNameAsASingleWriteWould) {
    const TempFolder folder;
    const Bytes victimData(100, 0x11), tile(300, 0x33);
    const fs::path victim = folder.write("victim.bmp", victimData);
    fs::create_directory(folder / "other");
    struct Case {
        fs::path name;
        std::function<void(const fs::path& name)> plant;
        bool written;
    };
    const std::vector<Case> cases = {
        {folder / "free.bmp", [](auto&) {}, true},
        {folder / "older.bmp", [](auto& name) { std::ofstream(name) << "old"; }, true},
        {folder / "link.bmp", [&](auto& name) { fs::create_symlink(victim, name); }, true},
        {folder / "hard.bmp", [&](auto& name) { fs::create_hard_link(victim, name); }, true},
        {folder / "folder.bmp", [](auto& name) { fs::create_directory(name); }, false},
        {folder / "other" / "elsewhere.bmp", [](auto&) {}, true},
        {folder / "missing" / "nowhere.bmp", [](auto&) {}, false},
    };
    for (const Case& c : cases) {
        c.plant(c.name);
    }
    const TileFolder tiles(folder.path());
    for (const Case& c : cases) {
        std::size_t given = 0;
        const ChunkSource next = [&]() -> std::span<const std::uint8_t> {
            const std::size_t at = given;
            given = std::min(tile.size(), given + 128);
            return {tile.data() + at, given - at};
        };
        WriteFailure failure;
        EXPECT_EQ(tiles.write(c.name, tile.size(), next, &failure), c.written) << c.name;
        if (c.written) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.name))) << c.name;
            EXPECT_TRUE(ReadFile(c.name) == tile) << c.name;
        } else {
            EXPECT_FALSE(failure.describe().empty()) << c.name;
        }
    }
    EXPECT_TRUE(ReadFile(victim) == victimData);
    EXPECT_EQ(Stat(victim).st_nlink, 1u);
    EXPECT_EQ(Temporaries(folder.path()), std::vector<std::string>{});
}

} // namespace
