// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "TempFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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

// The largest resident memory, in MiB, of tavrio-cli run in folder with the arguments, its
// standard input read from input when one is given; its output is dropped. -1 when it did not
// exit with expectedStatus.
inline long PeakMemoryMiB(const std::filesystem::path& folder,
                          const std::vector<std::string>& arguments, int expectedStatus = 0,
                          const std::filesystem::path& input = {}) {
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        if (!input.empty()) {
            const int in = open(input.c_str(), O_RDONLY);
            if (in < 0 || dup2(in, 0) < 0) {
                _exit(127);
            }
        }
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv = {const_cast<char*>(TAVRIO_CLI_PATH)};
        for (const std::string& a : arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(TAVRIO_CLI_PATH, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != expectedStatus) {
        return -1;
    }
    return usage.ru_maxrss / 1024;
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
