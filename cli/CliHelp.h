// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// What --help prints: for the program, every command and option; for a command ("info",
// "convert", "split", "thumbnail"), that command's.
std::string HelpText(const std::string& command = {});
