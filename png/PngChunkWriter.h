// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

// Where a PNG's bytes go as they are made, in order; false when they could not be taken, which
// ends the writing.
using PngSink = std::function<bool(std::span<const std::uint8_t> bytes)>;

// The PNG signature and chunks, each with its length and CRC, handed to a sink.
class PngChunkWriter {
public:
    explicit PngChunkWriter(PngSink sink) : m_sink(std::move(sink)) {}

    bool writeSignature();
    // A chunk of the four-letter type whose data is the pieces one after the other.
    bool writeChunk(const char* type, std::initializer_list<std::span<const std::uint8_t>> pieces);
    // Whether the sink refused bytes.
    bool sinkFailed() const { return m_sinkFailed; }

private:
    bool give(std::span<const std::uint8_t> bytes);

    PngSink m_sink;
    bool m_sinkFailed = false;
};
