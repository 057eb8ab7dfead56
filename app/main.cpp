// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandLineHelp.h"
#include "Program.h"

#include <iostream>

// Returns the status AnswerCommandLine gives, even zero, and starts RunProgram only when it gives
// none.
int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    return RunProgram(argc, argv);
}
