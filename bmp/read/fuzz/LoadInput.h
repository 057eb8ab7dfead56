// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// Arbitrary bytes through the whole load: reader, conversion, then every edit on the result. The
// fuzz target runs it, and the tests replay the inputs the fuzzer once found faults with.
void RunLoadInput(const std::uint8_t* data, std::size_t size);
