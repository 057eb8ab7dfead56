// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>
#include <string>

// XDG_DATA_HOME set to folder while it lives, and as it was afterwards.
class DataHome {
public:
    explicit DataHome(const std::filesystem::path& folder);
    ~DataHome();
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

private:
    std::optional<std::string> m_previous;
};
