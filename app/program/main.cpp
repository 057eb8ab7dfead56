// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandLineHelp.h"
#include "DialogPrompts.h"
#include "DisplayFailure.h"
#include "Program.h"

#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    // The answer is written by PrintAnswer, which checks that it reached standard output.
    std::ostringstream answer;
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, answer, std::cerr)) {
        return PrintAnswer(answer.str(), *status, std::cerr);
    }
    ReportDisplayFailure();
    DialogPrompts prompts;
    return RunProgram(argc, argv, prompts);
}
