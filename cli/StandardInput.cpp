// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "StandardInput.h"

#include "SizeLimits.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

// Gathers standard input in a growing vector until read returns 0, then copies it into a block of
// exactly that size.
std::optional<ImageBlock> ReadStandardInput(std::string& why) {
    constexpr std::size_t kPiece = 1 << 20;
    std::vector<std::uint8_t> bytes;
    for (;;) {
        const std::size_t held = bytes.size();
        // Checked before each read, so at most one piece is held beyond the limit; a total equal
        // to the limit passes.
        if (held > static_cast<std::size_t>(kMaxBlockSize)) {
            why = "more than 2 GiB, larger than any BMP file that can be read";
            return std::nullopt;
        }
        bytes.resize(held + kPiece);
        const ssize_t n = ::read(STDIN_FILENO, bytes.data() + held, kPiece);
        if (n < 0 && errno == EINTR) {
            // Drops the unfilled piece, so the retry starts at the same offset.
            bytes.resize(held);
            continue;
        }
        if (n < 0) {
            why = std::string("cannot be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        bytes.resize(held + static_cast<std::size_t>(n));
        if (n == 0) {
            break;
        }
    }
    ImageBlock block = ImageBlock::allocate(bytes.size());
    // Empty input is no memory failure: its block is returned as it is, and the caller's reader
    // judges it.
    if (!block && !bytes.empty()) {
        why = "not enough memory for its " + std::to_string(bytes.size()) + " bytes";
        return std::nullopt;
    }
    if (!bytes.empty()) {
        std::memcpy(block.data(), bytes.data(), bytes.size());
    }
    return block;
}
