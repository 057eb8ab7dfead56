// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <ostream>

// The window program's own command-line answers: --help (or -h) and --version print and end the
// program before any window opens. Anything else, including a file of such a name given after
// "--", is left to the program. The exit status to end with, or nothing to go on.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv, std::ostream& out);

// What --help prints.
extern const char kTavrioHelp[];
