// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The tight floors of Tavrio's jobs on a bottom-up 24-bpp file, what any tool must do at least,
// with no checks beyond what keeps them in bounds:
//   IN OUT: convert to 32 bits. Map the input, widen a band of rows of a megabyte on one thread
//     while the band before is written and its writeback started on another; then the syncs
//     Tavrio's save of a new file makes (the data, then the folder).
//   --split N IN FOLDER: cut into N x N tiles. A band of tile rows widened by all threads, then
//     its tiles written by all threads, each through a buffer of at most a megabyte with its
//     writeback started; at the end each tile synced on 64 threads, then the folder, as
//     Tavrio's split does.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

constexpr std::int64_t kBandBytes = 1 << 20;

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

// The input, mapped: its headers and its rows, bottom first.
struct Input {
    const std::uint8_t* file = nullptr;
    std::uint32_t offset = 0;
    std::int64_t width = 0, height = 0, stride = 0;

    bool open(const char* path) {
        const int in = ::open(path, O_RDONLY);
        struct stat status {};
        if (in < 0 || ::fstat(in, &status) != 0 || status.st_size < 54) {
            return false;
        }
        const auto size = static_cast<std::size_t>(status.st_size);
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0);
        if (mapped == MAP_FAILED) {
            return false;
        }
        file = static_cast<const std::uint8_t*>(mapped);
        offset = U32(file + 10);
        width = static_cast<std::int32_t>(U32(file + 18));
        height = static_cast<std::int32_t>(U32(file + 22));
        stride = (width * 3 + 3) / 4 * 4;
        return width > 0 && height > 0 && offset + stride * height <= std::int64_t(size);
    }

    // Stored rows first to first + rows - 1, widened into target.
    void widen(std::int64_t first, std::int64_t rows, std::uint8_t* target) const {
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
    }

    // The 54 bytes of headers of a 32-bpp file of width x height pixels.
    void Headers(std::int64_t w, std::int64_t h, std::uint8_t* header) const {
        const auto bytes = static_cast<std::uint32_t>(54 + 4 * w * h);
        std::memcpy(header, file, 54);
        Put32(header, 2, bytes);
        Put32(header, 10, 54);
        Put32(header, 14, 40);
        Put32(header, 18, static_cast<std::uint32_t>(w));
        Put32(header, 22, static_cast<std::uint32_t>(h));
        header[28] = 32;
        header[29] = 0;
        Put32(header, 30, 0);
        Put32(header, 34, bytes - 54);
    }
};

int Convert(const Input& input, const char* outPath) {
    const std::int64_t width = input.width, height = input.height;
    std::uint8_t header[54];
    input.Headers(width, height, header);
    const int out = ::open(outPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || !WriteAll(out, header, sizeof header)) {
        return 1;
    }
    const std::int64_t bandRows = std::max<std::int64_t>(1, kBandBytes / (4 * width));
    // Two bands in turn: one widened on a thread of its own while the other is written.
    std::vector<std::uint8_t> bands[2];
    for (auto& band : bands) {
        band.resize(static_cast<std::size_t>(4 * width * bandRows));
    }
    std::counting_semaphore<2> emptyBands(2), fullBands(0);
    std::thread converter([&] {
        for (std::int64_t first = 0, k = 0; first < height; first += bandRows, ++k) {
            emptyBands.acquire();
            input.widen(first, std::min(bandRows, height - first), bands[k % 2].data());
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
    const std::string path = outPath;
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    return ::fdatasync(out) == 0 && ::close(out) == 0 && directory >= 0 && ::fsync(directory) == 0
               ? 0
               : 1;
}

// Runs work(i) for i from 0 to count - 1 on all the machine's threads, or on threads.
template <class Work>
void OnAllThreads(std::int64_t count, const Work& work, unsigned threads = 0) {
    std::atomic<std::int64_t> next{0};
    std::vector<std::jthread> pool(threads > 0 ? threads
                                               : std::max(1u, std::thread::hardware_concurrency()));
    for (auto& thread : pool) {
        thread = std::jthread([&] {
            for (std::int64_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
}

int Split(const Input& input, std::int64_t side, const std::string& folder) {
    const std::int64_t tileWidth = input.width / side, tileHeight = input.height / side;
    if (tileWidth < 1 || tileHeight < 1) {
        return 2;
    }
    const std::int64_t rowBytes = 4 * input.width, tileRowBytes = 4 * tileWidth;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(rowBytes * tileHeight));
    std::atomic<bool> failed{false};
    for (std::int64_t row = 0; row < side; ++row) {
        // Tile rows count from the top, stored rows from the bottom.
        const std::int64_t first = input.height - (row + 1) * tileHeight;
        const std::int64_t parts = 16, partRows = (tileHeight + parts - 1) / parts;
        OnAllThreads(parts, [&](std::int64_t part) {
            const std::int64_t from = part * partRows, rows = std::min(partRows, tileHeight - from);
            if (rows > 0) {
                input.widen(first + from, rows, band.data() + from * rowBytes);
            }
        });
        OnAllThreads(side, [&](std::int64_t column) {
            const std::string name = folder + "/[splitted]Y" + std::to_string(row + 1) + "X" +
                                     std::to_string(column + 1) + ".bmp";
            const int out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const std::int64_t chunkRows =
                std::clamp<std::int64_t>(kBandBytes / tileRowBytes, 1, tileHeight);
            std::vector<std::uint8_t> chunk(
                static_cast<std::size_t>(54 + chunkRows * tileRowBytes));
            input.Headers(tileWidth, tileHeight, chunk.data());
            std::size_t at = 54;
            bool ok = out >= 0;
            for (std::int64_t y = 0; y < tileHeight && ok; y += chunkRows) {
                const std::int64_t rows = std::min(chunkRows, tileHeight - y);
                for (std::int64_t i = 0; i < rows; ++i) {
                    std::memcpy(chunk.data() + at + i * tileRowBytes,
                                band.data() + (y + i) * rowBytes + column * tileRowBytes,
                                static_cast<std::size_t>(tileRowBytes));
                }
                const auto bytes = at + static_cast<std::size_t>(rows * tileRowBytes);
                ok = WriteAll(out, chunk.data(), bytes);
                ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
                at = 0;
            }
            if (!ok || ::close(out) != 0) {
                failed = true;
            }
        });
    }
    OnAllThreads(
        side * side,
        [&](std::int64_t tile) {
            const std::string name = folder + "/[splitted]Y" + std::to_string(tile / side + 1) +
                                     "X" + std::to_string(tile % side + 1) + ".bmp";
            const int out = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            if (out < 0 || ::fdatasync(out) != 0) {
                failed = true;
            }
            ::close(out);
        },
        64);
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    return !failed && directory >= 0 && ::fsync(directory) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Input input;
    if (argc == 3) {
        return input.open(argv[1]) ? Convert(input, argv[2]) : 1;
    }
    if (argc == 5 && std::string(argv[1]) == "--split") {
        return input.open(argv[3]) ? Split(input, std::atoll(argv[2]), argv[4]) : 1;
    }
    std::fprintf(stderr, "usage: %s IN.bmp OUT.bmp\n       %s --split N IN.bmp FOLDER\n", argv[0],
                 argv[0]);
    return 2;
}
