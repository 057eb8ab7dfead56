// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CliMessages.h"

#include "EscapedName.h"

#include <iostream>
#include <mutex>

// Writes the messages for standard error, with ComplainAbout and UsageError both going through
// Complain. The line is escaped and put together before the lock is taken, then written and
// flushed under it, so complaints from ConvertBatch's threads do not mix.
void Complain(std::string_view text) {
    static std::mutex lock;
    const std::string line = "tavrio-cli: " + EscapedName(text) + "\n";
    const std::lock_guard hold(lock);
    std::cerr << line << std::flush;
}

void ComplainAbout(const std::string& name, std::string_view reason) {
    Complain(name + ": " + std::string(reason));
}

int UsageError(std::string_view command, std::string_view problem) {
    Complain(problem);
    std::cerr << "Try 'tavrio-cli" << (command.empty() ? "" : " ") << command
              << " --help' for more information.\n";
    return kExitUsage;
}

std::string InputName(const std::string& given) {
    return given == "-" ? "standard input" : given;
}

std::string OutputName(const std::string& given) {
    return given == "-" ? "standard output" : given;
}
