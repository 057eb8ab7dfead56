// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli: the image model from the command line.
#include "CliCommands.h"
#include "StandardOutput.h"

#include <csignal>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // A file-size limit makes a write fail like a full disk, reported as such, not a kill.
    std::signal(SIGXFSZ, SIG_IGN);
    const int status = RunCli(std::vector<std::string>(argv + 1, argv + argc));
    return FinishStandardOutput(status);
}
