// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>
#include <string>

// XDG_DATA_HOME (or another of the XDG base folders, as variable says) set to folder while it
// lives, and as it was afterwards.
class DataHome {
public:
    explicit DataHome(const std::filesystem::path& folder, const char* variable = "XDG_DATA_HOME");
    ~DataHome();
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

private:
    const char* m_variable;
    std::optional<std::string> m_previous;
};
