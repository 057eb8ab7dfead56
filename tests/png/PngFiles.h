// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "PngPictures.h"
#include "TempFolder.h"

#include <optional>
#include <string>
#include <vector>

// What a peer made of the pictures: a line for each one it did not decode to the pixels
// expected (or refused, in its words), then "checked N".
std::string PeerVerdict(const std::string& peer, const TempFolder& folder,
                        const std::vector<PngPicture>& pictures,
                        const std::vector<std::vector<std::uint8_t>>& files);

// The data of every IDAT chunk of a PNG, joined: its zlib stream.
std::vector<std::uint8_t> IdatData(const std::vector<std::uint8_t>& png);

// The filter type of each row of a PNG of one IDAT stream, read back by zlib; empty when the
// stream does not inflate to rows of rowBytes bytes.
std::vector<std::uint8_t> RowFilters(const std::vector<std::uint8_t>& png, std::size_t rowBytes);

// The data of the first chunk of type in a PNG; nothing when it has none.
std::optional<std::vector<std::uint8_t>> PngChunk(const std::vector<std::uint8_t>& png,
                                                  const std::string& type);

// The standard output of a shell command.
std::string CommandOutput(const std::string& command);
