// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The fuzzer's findings, replayed: each must load or be refused, never crash (the sanitizer build
// runs this too).
#include "LoadInput.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(FuzzFindings, EveryInputLoadsOrIsRefused) {
    const fs::path folder = TAVRIO_FUZZ_FINDINGS_DIR;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int replayed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        RunLoadInput(bytes.data(), bytes.size());
        ++replayed;
    }
    RecordProperty("replayed", replayed);
}

} // namespace
