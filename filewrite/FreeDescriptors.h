// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

// How many more descriptors this process may open now: its limit (RLIMIT_NOFILE) less those
// open. Work that opens files on several threads takes no more threads than this allows.
std::size_t FreeDescriptors();
