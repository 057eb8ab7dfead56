// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The fuzz target: libFuzzer's entry, over the load of arbitrary bytes.
#include "LoadInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunLoadInput(data, size);
    return 0;
}
