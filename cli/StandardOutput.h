// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The text a command prints (its results, help, the version) goes to standard output at once,
// with nothing left in a buffer to be lost at exit. The first write that fails is told, once:
// "tavrio-cli: standard output: could not be written: <reason>"; what follows is dropped.
// False when the text did not reach standard output.
bool Print(std::string_view text);

// The exit status to end with after a command that gave status: standard output closed, a
// failure that only the close reports told as a write's would be, and 1 in place of 0 when
// anything meant for standard output was lost.
int FinishStandardOutput(int status);
