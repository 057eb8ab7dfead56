// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EmbeddedStream.h"

#include "RefusalText.h"

// Finds the part of a file that holds an embedded stream, without looking at the stream's
// contents. The offset is checked first, then the size, and the caller gets either a view into the
// file's own bytes or a refusal with the view left empty.
EmbeddedStream LocateEmbeddedStream(std::span<const std::uint8_t> file, std::uint64_t offset,
                                    std::uint64_t declaredSize, const char* kind) {
    EmbeddedStream stream;
    const std::uint64_t fileSize = file.size();
    if (offset >= fileSize) {
        stream.refusal = RefusalText("the embedded %s stream starts at %llu, past the file's end "
                                     "(%llu bytes)",
                                     kind, static_cast<unsigned long long>(offset),
                                     static_cast<unsigned long long>(fileSize));
        return stream;
    }
    const std::uint64_t size = declaredSize == 0 ? fileSize - offset : declaredSize;
    // Compared with what is left, since offset + size could wrap. In a file of 1000 bytes, offset
    // 900 with size 0 gives 100 bytes, and size 101 is refused.
    if (size > fileSize - offset) {
        stream.refusal = RefusalText("the embedded %s stream of %llu bytes at %llu runs past the "
                                     "file's end (%llu bytes)",
                                     kind, static_cast<unsigned long long>(size),
                                     static_cast<unsigned long long>(offset),
                                     static_cast<unsigned long long>(fileSize));
        return stream;
    }
    stream.bytes = file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
    return stream;
}
