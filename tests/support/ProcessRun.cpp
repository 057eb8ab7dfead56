// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ProcessRun.h"

#include "TempFolder.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program to its end with posix_spawn and gives back its exit status and its output, which
// passes through a file rather than a pipe, so a large output can't block the program.
extern char** environ;

namespace fs = std::filesystem;

ProcessRun RunProgram(const fs::path& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, const fs::path& output) {
    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These hold pointers into the strings of argv and envs, so those vectors must not change once
    // the pointers are taken. Both lists end with a null pointer, as posix_spawn requires.
    std::vector<char*> args, env;
    for (std::string& a : argv) {
        args.push_back(a.data());
    }
    args.push_back(nullptr);
    std::vector<std::string> envs = environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("LANG=") && !entry.starts_with("LC_")) {
            envs.push_back(entry);
        }
    }
    for (std::string& e : envs) {
        env.push_back(e.data());
    }
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The program starts with every signal's default action, whatever this process ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without this flag the signal set given above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    ProcessRun run;
    // The path is used as it is, with no search of PATH. If the start fails, status stays -1.
    if (posix_spawn(&pid, program.c_str(), &actions, &attributes, args.data(), env.data()) == 0) {
        int raw = 0;
        waitpid(pid, &raw, 0);
        // A program killed by signal 11, for example, gives 139.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    const Bytes out = ReadFile(output);
    run.out.assign(out.begin(), out.end());
    return run;
}
