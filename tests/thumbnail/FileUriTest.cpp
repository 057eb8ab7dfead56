// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileUri.h"

#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// The URI GLib's file managers give the file, as `gio info` tells it; empty without gio.
std::string GioUri(const fs::path& file, const TempFolder& scratch) {
    const fs::path out = scratch / "gio.out";
    const ProcessRun run = RunProgram("/usr/bin/gio", {"info", file.string()}, {}, out);
    const Bytes bytes = ReadFile(out);
    const std::string text(bytes.begin(), bytes.end());
    // The leading newline ties the match to the start of a line, so "uri: " in the middle of
    // another line is not taken.
    const std::size_t at = text.find("\nuri: ");
    if (run.status != 0 || at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + 6;
    // Without a closing newline find gives npos, and npos - start is still at least what is left,
    // so substr runs to the end of the text.
    return text.substr(start, text.find('\n', start) - start);
}

TEST(FileUri, EscapesAsTheDesktopsFileManagersDo) {
    TempFolder folder;
    TempFolder scratch;
    const struct {
        fs::path name;
        std::string expected; // after the folder's own URI
    } cases[] = {
        {.name = "My Pictures/Bilder-ä/café.bmp",
         .expected = "/My%20Pictures/Bilder-%C3%A4/caf%C3%A9.bmp"},
        {.name = "a;b#c?d[e]%f.bmp", .expected = "/a%3Bb%23c%3Fd%5Be%5D%25f.bmp"},
        {.name = "kept-._~!$&'()*+,=:@.bmp", .expected = "/kept-._~!$&'()*+,=:@.bmp"},
        {.name = "tab\there \"<>\\^`{|}.bmp",
         .expected = "/tab%09here%20%22%3C%3E%5C%5E%60%7B%7C%7D.bmp"},
        {.name = std::string("latin1-\xE9.bmp"), .expected = "/latin1-%E9.bmp"},
    };
    // The temporary folder's own URI is the common start, so the table holds only what follows it.
    const std::string base = FileUri(folder.path());
    // rfind from position 0 can match only at the very start, which makes this a test of the
    // prefix.
    ASSERT_EQ(base.rfind("file:///", 0), 0u) << base;
    const bool gio = fs::exists("/usr/bin/gio");
    for (const auto& c : cases) {
        const fs::path file = folder / c.name;
        // A name in the table may hold folders of its own, as the first does, and they must exist
        // before the file is written.
        fs::create_directories(file.parent_path());
        folder.write(c.name, {1});
        EXPECT_EQ(FileUri(file), base + c.expected) << c.name;
        // The table is checked on every machine; the comparison with gio is added only where it is
        // installed.
        if (gio) {
            EXPECT_EQ(FileUri(file), GioUri(file, scratch)) << c.name;
        }
    }
}

} // namespace
