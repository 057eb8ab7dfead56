// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DataHome.h"

#include <cstdlib>

namespace fs = std::filesystem;

DataHome::DataHome(const fs::path& folder) {
    if (const char* previous = std::getenv("XDG_DATA_HOME")) {
        m_previous = previous;
    }
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
}

DataHome::~DataHome() {
    if (m_previous) {
        ::setenv("XDG_DATA_HOME", m_previous->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}
