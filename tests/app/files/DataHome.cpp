// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DataHome.h"

#include <cstdlib>

namespace fs = std::filesystem;

// Sets an environment variable for the object's lifetime: the constructor keeps the earlier value,
// if there is one, and the destructor restores it or unsets the variable.
DataHome::DataHome(const fs::path& folder, const char* variable) : m_variable(variable) {
    if (const char* previous = std::getenv(m_variable)) {
        // Copied before setenv, which may invalidate the pointer from getenv.
        m_previous = previous;
    }
    ::setenv(m_variable, folder.c_str(), 1);
}

DataHome::~DataHome() {
    if (m_previous) {
        ::setenv(m_variable, m_previous->c_str(), 1);
    } else {
        ::unsetenv(m_variable);
    }
}
