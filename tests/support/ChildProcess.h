// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs work in a child process once prepare has set the child up, so that what prepare changes
// (mounts, the kernel's answers) never reaches the tests' own process. Gives what work said, or
// nothing when prepare could not set the child up on this machine.
std::optional<std::string> InChildProcess(const std::function<bool()>& prepare,
                                          const std::function<std::string()>& work);
