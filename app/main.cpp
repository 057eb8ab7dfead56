// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandLineHelp.h"
#include "TavrioApp.h"

#include <iostream>

CTavrioApp theApp;

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerHelpOrVersion(argc, argv, std::cout)) {
        return *status;
    }
    return AfxWinMain(argc, argv);
}
