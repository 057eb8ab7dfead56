// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Forks a child that runs the preparation and then the work, and carries the work's text back to
// the parent through a pipe; exit status 77 tells a failed preparation from a finished run.
constexpr int kCannotPrepare = 77;

} // namespace

std::optional<std::string> InChildProcess(const std::function<bool()>& prepare,
                                          const std::function<std::string()>& work) {
    int report[2];
    if (::pipe(report) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        if (!prepare()) {
            ::_exit(kCannotPrepare);
        }
        const std::string text = work();
        (void)!::write(report[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string text;
    char buffer[4096];
    // Reading to the end before waitpid keeps a child whose text overfills the pipe from blocking
    // forever; the end comes only once every write end is closed, the parent's own included.
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (child < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == kCannotPrepare)) {
        return std::nullopt;
    }
    if (!WIFEXITED(status)) {
        return "ended by signal " + std::to_string(WTERMSIG(status));
    }
    return text;
}
