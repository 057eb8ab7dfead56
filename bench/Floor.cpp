// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The tight floor of a convert of a 24-bpp file to 32 bits: map the input, widen a band of rows
// of a megabyte on one thread while the band before is written and its writeback started on
// another; then the syncs Tavrio's save of a new file makes (the data, then the folder). No
// checks beyond what keeps it in bounds: what any tool must do at least.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <semaphore>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
}

void Put32(std::uint8_t* out, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.bmp OUT.bmp\n", argv[0]);
        return 2;
    }
    const int in = ::open(argv[1], O_RDONLY);
    struct stat status {};
    if (in < 0 || ::fstat(in, &status) != 0 || status.st_size < 54) {
        return 1;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    auto* file =
        static_cast<const std::uint8_t*>(::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0));
    if (file == MAP_FAILED) {
        return 1;
    }
    const std::uint32_t offset = U32(file + 10);
    const std::int64_t width = static_cast<std::int32_t>(U32(file + 18));
    const std::int64_t height = static_cast<std::int32_t>(U32(file + 22));
    const std::int64_t stride = (width * 3 + 3) / 4 * 4;
    if (width < 1 || height < 1 || offset + stride * height > static_cast<std::int64_t>(size)) {
        return 1;
    }
    const std::size_t outSize = 54 + static_cast<std::size_t>(4 * width * height);
    std::uint8_t header[54];
    std::memcpy(header, file, 54);
    Put32(header, 2, static_cast<std::uint32_t>(outSize));
    Put32(header, 10, 54);
    Put32(header, 14, 40);
    header[28] = 32;
    header[29] = 0;
    Put32(header, 34, static_cast<std::uint32_t>(outSize - 54));
    const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || !WriteAll(out, header, sizeof header)) {
        return 1;
    }
    const std::int64_t bandRows = std::max<std::int64_t>(1, (1 << 20) / (4 * width));
    const auto convertBand = [&](std::int64_t first, std::int64_t rows, std::uint8_t* target) {
        for (std::int64_t y = first; y < first + rows; ++y) {
            const std::uint8_t* source = file + offset + y * stride;
            // A pixel a word, read with the next pixel's first byte and masked; the row's last
            // byte by byte, so as not to read past the file.
            for (std::int64_t x = 0; x + 1 < width; ++x, source += 3, target += 4) {
                std::uint32_t pixel;
                std::memcpy(&pixel, source, 4);
                pixel &= 0xFFFFFF;
                std::memcpy(target, &pixel, 4);
            }
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
            target[3] = 0;
            target += 4;
        }
    };
    // Two bands in turn: one converted on a thread of its own while the other is written.
    std::vector<std::uint8_t> bands[2];
    for (auto& band : bands) {
        band.resize(static_cast<std::size_t>(4 * width * bandRows));
    }
    std::counting_semaphore<2> emptyBands(2), fullBands(0);
    std::thread converter([&] {
        for (std::int64_t first = 0, k = 0; first < height; first += bandRows, ++k) {
            emptyBands.acquire();
            convertBand(first, std::min(bandRows, height - first), bands[k % 2].data());
            fullBands.release();
        }
    });
    bool written = true;
    for (std::int64_t first = 0, k = 0; first < height; first += bandRows, ++k) {
        fullBands.acquire();
        const auto bytes = static_cast<std::size_t>(4 * width * std::min(bandRows, height - first));
        written = written && WriteAll(out, bands[k % 2].data(), bytes);
        ::sync_file_range(out, static_cast<off_t>(54 + 4 * width * first),
                          static_cast<off_t>(bytes), SYNC_FILE_RANGE_WRITE);
        emptyBands.release();
    }
    converter.join();
    if (!written) {
        return 1;
    }
    const std::string path = argv[2];
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    return ::fdatasync(out) == 0 && ::close(out) == 0 && directory >= 0 && ::fsync(directory) == 0
               ? 0
               : 1;
}
