// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngChunkWriter.h"

#include "BigEndian.h"

#include <libdeflate.h>
#include <utility>

namespace {

// Frames each PNG chunk as length, type, data and CRC and hands it to the sink piece by piece,
// without gathering the data in a buffer. All output passes through give(), whose failure flag
// stays set: after one refusal the sink is not called again and every later write returns false.
std::uint32_t AddToCrc(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

} // namespace

bool PngChunkWriter::writeSignature() {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return give(kSignature);
}

bool PngChunkWriter::writeChunk(const char* type,
                                std::initializer_list<std::span<const std::uint8_t>> pieces) {
    std::uint64_t length = 0;
    for (const auto& piece : pieces) {
        length += piece.size();
    }
    std::uint8_t head[8];
    StoreBigEndian32(head, static_cast<std::uint32_t>(length));
    for (int i = 0; i < 4; ++i) {
        head[4 + i] = static_cast<std::uint8_t>(type[i]);
    }
    // The CRC covers the type and the data but not the length, so it starts at head + 4.
    std::uint32_t crc = AddToCrc(0, std::span(head + 4, 4));
    bool given = give(head);
    for (const auto& piece : pieces) {
        crc = AddToCrc(crc, piece);
        // An empty piece adds nothing to the chunk, so the sink is not called for it.
        given = given && (piece.empty() || give(piece));
    }
    std::uint8_t tail[4];
    StoreBigEndian32(tail, crc);
    return given && give(tail);
}

bool PngChunkWriter::give(std::span<const std::uint8_t> bytes) {
    if (m_sinkFailed || !m_sink(bytes)) {
        m_sinkFailed = true;
        return false;
    }
    return true;
}
