// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The decoders' fuzz target: libFuzzer's entry, over each decoder by turns.
#include "DecodeInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunDecodeInput(data, size);
    return 0;
}
