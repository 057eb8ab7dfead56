// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Writes the tests' small BMP files into a folder, as the starting corpus of the fuzz target:
// those of every plain form, and one of each form decoded whole.
#include "BmpFixtures.h"
#include "DecodedFormFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    auto seeds = SeedFixtures();
    int number = 0;
    for (const DecodedFormFile& form : DecodedFormFiles()) {
        seeds.push_back({"decoded-" + std::to_string(++number) + ".bmp", form.file});
    }
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
