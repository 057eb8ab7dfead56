// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Runs work in a child process that sees a fresh file system of bytes bytes (a tmpfs) mounted
// at the existing folder mountPoint, as a nearly full disk is; it is gone when work returns.
// Gives what work said, or nothing when this machine will not mount one for this process (a
// user namespace of its own makes that possible without root where the kernel allows it).
// Whatever work starts runs on the same file system.
std::optional<std::string> OnSmallFileSystem(const std::filesystem::path& mountPoint,
                                             std::uint64_t bytes,
                                             const std::function<std::string()>& work);
