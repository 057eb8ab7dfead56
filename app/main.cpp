// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandLineHelp.h"
#include "Program.h"

#include <iostream>

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerHelpOrVersion(argc, argv, std::cout)) {
        return *status;
    }
    return RunProgram(argc, argv);
}
