// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli: the image model from the command line.
#include "CliCommands.h"
#include "StandardOutput.h"

#include <csignal>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    // A file-size limit makes a write fail like a full disk, reported as such, not a kill.
    std::signal(SIGXFSZ, SIG_IGN);
    int status = kExitFailure;
    try {
        status = RunCli(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        // The places that can meet it on large input tell what they could not have; this is
        // the last guard, and with no memory left the text is written as it stands.
        constexpr char kText[] = "tavrio-cli: not enough memory for the command to go on\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kText, sizeof kText - 1);
    }
    return FinishStandardOutput(status);
}
