// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// For bench/quantize/compare: a BMP in, the same picture out in any format through BmpWriter,
// as a save or a convert will write it, with the time it took on standard error.
//
//   tavrio_bmp_write_tool IN OUT --format 32|24|16|16-565|8|8-rle|4|4-rle|1 [--quantize]
#include "BmpImage.h"
#include "BmpWriter.h"

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 5 || std::string(argv[3]) != "--format" || !BmpFormatNamed(argv[4])) {
        std::fprintf(stderr, "usage: %s IN OUT --format F [--quantize]\n", argv[0]);
        return 2;
    }
    const bool quantize = argc > 5 && std::string(argv[5]) == "--quantize";
    std::string refusal;
    const BmpImage image = BmpImage::loadFromFile(argv[1], refusal);
    if (!image.hasImage()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], refusal.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    RowsInMemory rows(image.bits(), image.width(), image.height(),
                      image.hasAlpha() ? FourthByte::Alpha : FourthByte::Padding);
    BmpWriter writer({.format = *BmpFormatNamed(argv[4]), .quantize = quantize}, rows);
    if (writer.refusal()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], DescribeRefusal(*writer.refusal()).c_str());
        return 1;
    }
    WriteFailure failure;
    if (!WriteFileAtomically(argv[2], writer.size(), writer.chunks(), &failure)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], failure.describe().c_str());
        return 1;
    }
    std::fprintf(stderr, "write %.1f ms\n",
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    return 0;
}
