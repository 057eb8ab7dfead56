// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// Exit codes: 0 success, 1 a refused input or a failed write, 2 a usage error.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// "tavrio-cli: <text>" as one line on standard error, escaped as names are, so that no name in
// it can break the line or command the terminal. Whole lines, from any thread.
void Complain(std::string_view text);

// "tavrio-cli: <name>: <reason>", the name as given.
void ComplainAbout(const std::string& name, std::string_view reason);

// The problem, then where help is ("tavrio-cli convert --help"); the usage exit status.
int UsageError(std::string_view command, std::string_view problem);

// How a file given on the command line is named in messages: as given, but "-" as the stream it
// stands for.
std::string InputName(const std::string& given);
std::string OutputName(const std::string& given);
