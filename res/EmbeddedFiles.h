// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>

// Files of res/ compiled into the program.
std::span<const std::uint8_t> ToolbarBitmapFile();
std::span<const std::uint8_t> IconFile();
