// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "RunLengthInput.h"

#include <cstdint>

// The whole picture of stream into target, 4 x width bytes a row in the stream's order of rows:
// on this thread alone (threads 1), or on up to threads threads, each decoding parts of
// partRows rows (0: about a quarter of a million pixels) from where a first pass over the stream
// says they begin. The pixels and the verdict are the same either way. False when the stream
// cannot be read from its file or the memory for reading it cannot be had (the file keeps why).
// Given ranOutAt, it is set to where the stream ran out (see RunLengthDecoder::ranOutAt), the
// same either way.
bool DecodeRunLengthImage(const RunLengthStream& stream, std::uint8_t* target, unsigned threads,
                          std::int32_t partRows = 0, std::int64_t* ranOutAt = nullptr);
