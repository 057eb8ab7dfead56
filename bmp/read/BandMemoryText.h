// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// What a band of converted rows that cannot be had is told as: "not enough memory for a band of
// 400 rows of 4000 pixels".
inline std::string NoMemoryForBand(std::int64_t rows, std::int64_t width) {
    return "not enough memory for a band of " + std::to_string(rows) +
           (rows == 1 ? " row of " : " rows of ") + std::to_string(width) + " pixels";
}
