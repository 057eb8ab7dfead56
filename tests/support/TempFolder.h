// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"

#include <filesystem>

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_path / name;
    }
    // Writes bytes to name inside the folder and returns the file's path.
    std::filesystem::path write(const std::filesystem::path& name, const Bytes& bytes) const;

private:
    std::filesystem::path m_path;
};

Bytes ReadFile(const std::filesystem::path& path);
