// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "CliMessages.h"

#include <string>
#include <vector>

// Runs one command line (the arguments after the program's name), writing results to standard
// output and messages to standard error; gives the exit status.
int RunCli(const std::vector<std::string>& arguments);

// The commands, each with the arguments after its name.
int RunInfo(const std::vector<std::string>& arguments);
int RunConvert(const std::vector<std::string>& arguments);
int RunSplit(const std::vector<std::string>& arguments);
int RunThumbnail(const std::vector<std::string>& arguments);
