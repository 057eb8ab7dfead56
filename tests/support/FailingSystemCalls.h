// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A system call (SYS_renameat2, say) and the error the kernel answers it with.
struct FailingCall {
    long number;
    int error;
};

// Runs work in a child process whose kernel answers each of calls with its error without doing
// it, as a kernel or a file system that lacks it does. Gives what work said, or nothing when
// this machine will not filter a process's system calls.
std::optional<std::string> WithFailingSystemCalls(const std::vector<FailingCall>& calls,
                                                  const std::function<std::string()>& work);
