// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>

// How hard a PNG is compressed: faster with larger files, the usual, or smaller and slower.
// The usual makes files no larger than the common writers' default.
enum class PngCompression { Fast, Default, Best };

// "fast", "default" or "best".
std::optional<PngCompression> PngCompressionNamed(std::string_view name);
