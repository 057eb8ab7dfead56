// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// Exit codes: 0 success, 1 a refused input or a failed write, 2 a usage error.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Runs one command line (the arguments after the program's name), writing results to standard
// output and messages to standard error.
int RunCli(const std::vector<std::string>& arguments);
