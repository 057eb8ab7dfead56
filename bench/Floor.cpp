// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The floor of open + save: read the whole 24-bpp file, widen its pixels to 32 bits in one loop,
// write the result in one call. No checks beyond what keeps it in bounds; what any tool must do.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.bmp OUT.bmp\n", argv[0]);
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    if (in == nullptr) {
        return 1;
    }
    std::fseek(in, 0, SEEK_END);
    const long size = std::ftell(in);
    std::fseek(in, 0, SEEK_SET);
    auto* file = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(size)));
    if (file == nullptr || size < 54 ||
        std::fread(file, 1, size, in) != static_cast<std::size_t>(size)) {
        return 1;
    }
    std::fclose(in);
    const std::uint32_t offset = U32(file + 10);
    const std::int64_t width = static_cast<std::int32_t>(U32(file + 18));
    const std::int64_t height = static_cast<std::int32_t>(U32(file + 22));
    const std::int64_t stride = (width * 3 + 3) / 4 * 4;
    if (width < 1 || height < 1 || offset + stride * height > static_cast<std::int64_t>(size)) {
        return 1;
    }
    const std::size_t outSize = 54 + static_cast<std::size_t>(4 * width * height);
    auto* out = static_cast<std::uint8_t*>(std::malloc(outSize));
    if (out == nullptr) {
        return 1;
    }
    std::memcpy(out, file, 54);
    const auto put32 = [out](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    put32(2, static_cast<std::uint32_t>(outSize));
    put32(10, 54);
    put32(14, 40);
    out[28] = 32;
    out[29] = 0;
    put32(34, static_cast<std::uint32_t>(outSize - 54));
    std::uint8_t* target = out + 54;
    for (std::int64_t y = 0; y < height; ++y) {
        const std::uint8_t* source = file + offset + y * stride;
        for (std::int64_t x = 0; x < width; ++x, source += 3, target += 4) {
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
            target[3] = 0;
        }
    }
    std::FILE* result = std::fopen(argv[2], "wb");
    return result != nullptr && std::fwrite(out, 1, outSize, result) == outSize &&
                   std::fclose(result) == 0
               ? 0
               : 1;
}
