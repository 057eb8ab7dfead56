// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <ostream>
#include <string_view>

// The window program's own command-line answers, before any window opens: --help (or -h) and
// --version print and end the program; an option that is neither the program's nor one of Qt's
// is a usage error, told on err, with the status 2. Files, Qt's options, and anything after "--"
// are left to the program. The exit status to end with, or nothing to go on.
std::optional<int> AnswerCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

// Writes text, an answer, to standard output and closes it; the exit status to end with: status,
// or 1 after "tavrio: standard output: could not be written: <reason>" on err when the text did
// not reach it whole (a full disk, a closed pipe's end).
int PrintAnswer(std::string_view text, int status, std::ostream& err);

// What --help prints.
extern const char kTavrioHelp[];
