// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"

#include <cstddef>
#include <cstdint>

// Writes size bytes from next to an open descriptor (a pipe, standard output) as they come:
// nothing to replace, so no temporary, and nothing synced. A failed write leaves what was
// written before it.
bool WriteToDescriptor(int fd, std::uint64_t size, const ChunkSource& next,
                       WriteFailure* failure = nullptr);
bool WriteToDescriptor(int fd, const std::uint8_t* bytes, std::size_t size,
                       WriteFailure* failure = nullptr);
