// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProcessRun {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out; // what it wrote to its standard output
};

// The program as a process, its arguments and environment passed as bytes, no shell between:
// the environment is this process's without its locale, plus environment; the standard output
// goes to the file output. Every signal starts with its default action.
ProcessRun RunProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment,
                      const std::filesystem::path& output);
