// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TempFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

// An existing folder makes create_directory return false, and another random number is tried;
// other errors throw at once.
TempFolder::TempFolder() {
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("tavrio-test-" + std::to_string(seed()));
        if (fs::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TempFolder::~TempFolder() {
    std::error_code error;
    fs::remove_all(m_path, error);
}

// The stream closes on return, so the bytes have been handed to the system before the caller uses
// the path. An existing file is replaced.
fs::path TempFolder::write(const fs::path& name, const Bytes& bytes) const {
    const fs::path file = m_path / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file;
}

// A file that can't be opened gives the same empty result as an empty one.
Bytes ReadFile(const fs::path& path) {
    // In one read: byte by byte takes seconds for the larger files under the sanitizers.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return {};
    }
    // Opened at the end, so tellg is the size; its -1 on failure becomes 0.
    Bytes bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Drops the tail if fewer bytes were read than the size promised.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}
