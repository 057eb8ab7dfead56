// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DescriptorWrite.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Copies a chunk source to a descriptor until the promised size is reached. The overload for a
// plain block wraps it as a source of one chunk, so both share one loop and its error handling. A
// size of 0 succeeds without asking for a chunk.
bool Fail(WriteFailure* failure, int error) {
    if (failure != nullptr) {
        *failure = {std::error_code(error, std::generic_category()), {}, {}};
    }
    return false;
}

} // namespace

bool WriteToDescriptor(int fd, std::uint64_t size, const ChunkSource& next, WriteFailure* failure) {
    std::uint64_t done = 0;
    while (done < size) {
        const std::span<const std::uint8_t> chunk = next();
        // Checked before any of the chunk is written: with size 10 and 8 bytes done, a chunk of 3
        // fails and none of it goes out.
        if (chunk.empty() || chunk.size() > size - done) {
            return Fail(failure, EIO);
        }
        // A pipe takes what fits; the rest goes in the next write.
        for (std::size_t written = 0; written < chunk.size();) {
            const ssize_t n = ::write(fd, chunk.data() + written, chunk.size() - written);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // A write that returns 0 sets no errno, so EIO is reported for it.
            if (n <= 0) {
                return Fail(failure, n == 0 ? EIO : errno);
            }
            written += static_cast<std::size_t>(n);
        }
        done += chunk.size();
    }
    return true;
}

bool WriteToDescriptor(int fd, const std::uint8_t* bytes, std::size_t size, WriteFailure* failure) {
    bool given = false;
    return WriteToDescriptor(
        fd, size,
        [&]() -> std::span<const std::uint8_t> {
            if (given) {
                return {};
            }
            given = true;
            return {bytes, size};
        },
        failure);
}
