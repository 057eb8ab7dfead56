// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// tavrio-cli run as a whole process in a temporary folder.

struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

inline std::string Text(const std::filesystem::path& file) {
    const Bytes bytes = ReadFile(file);
    return std::string(bytes.begin(), bytes.end());
}

class Cli : public ::testing::Test {
protected:
    ProcessResult Tavrio(const std::vector<std::string>& arguments) const {
        return Shell(m_environment + Command(arguments));
    }

    // tavrio-cli with the arguments, quoted for the shell.
    static std::string Command(const std::vector<std::string>& arguments) {
        std::string command = Quoted(TAVRIO_CLI_PATH);
        for (const std::string& argument : arguments) {
            command += ' ';
            command += Quoted(argument);
        }
        return command;
    }

    // A shell command line run in the folder, its standard output and error caught.
    ProcessResult Shell(const std::string& line) const {
        const std::string command = "cd " + Quoted(m_folder.path().string()) + " && { " + line +
                                    "; } >" + Quoted((m_folder / ".out").string()) + " 2>" +
                                    Quoted((m_folder / ".err").string());
        ProcessResult run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Text(m_folder / ".out");
        run.err = Text(m_folder / ".err");
        std::filesystem::remove(m_folder / ".out");
        std::filesystem::remove(m_folder / ".err");
        return run;
    }

    std::string write(const std::string& name, const Bytes& bytes) const {
        return m_folder.write(name, bytes).string();
    }

    TempFolder m_folder;
    std::string m_environment; // assignments put before the command
};
