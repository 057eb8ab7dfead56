// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "StandardInput.h"

#include "FileLayout.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>
#include <vector>

namespace {

// The most of standard input that is read: past it no picture Tavrio holds can lie.
constexpr std::uint64_t kMostRead = std::uint64_t{2} << 30;
// The first bytes, which tell whether the headers refuse the file, and how much of it to read.
constexpr std::size_t kHeadBytes = kBytesForHeaders;

// Reads into bytes until size of them are there or the stream ends; how many came, or -1 with
// errno set.
std::int64_t ReadUpTo(std::uint8_t* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(STDIN_FILENO, bytes + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

// Reads and drops the stream's bytes up to count of them; how many there were, or -1.
std::int64_t Skip(std::uint64_t count) {
    std::uint8_t piece[64 * 1024];
    std::uint64_t done = 0;
    while (done < count) {
        const std::int64_t n = ReadUpTo(piece, std::min<std::uint64_t>(count - done, sizeof piece));
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::uint64_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

std::string ReadError() {
    return std::string("cannot be read: ") + std::strerror(errno);
}

} // namespace

// A block that holds a copy of size bytes, when the memory can be had.
ImageBlock Copy(const std::uint8_t* bytes, std::size_t size, std::size_t room) {
    ImageBlock block = ImageBlock::allocate(room);
    if (block && size != 0) {
        std::memcpy(block.data(), bytes, size);
    }
    return block;
}

// The head and all that follows it, up to kMostRead: for the forms read from the whole file.
static std::unique_ptr<BmpFile> ReadWholeStream(const std::uint8_t* head, std::string& why,
                                                MissingRows missingRows) {
    constexpr std::size_t kPiece = 1 << 20;
    std::vector<std::uint8_t> bytes;
    for (bytes.assign(head, head + kHeadBytes);;) {
        const std::size_t done = bytes.size();
        try {
            bytes.resize(done + kPiece);
        } catch (const std::bad_alloc&) {
            why = "not enough memory for the " + std::to_string(done) + " bytes read so far";
            return nullptr;
        }
        const std::int64_t got = ReadUpTo(bytes.data() + done, kPiece);
        if (got < 0) {
            why = ReadError();
            return nullptr;
        }
        bytes.resize(done + static_cast<std::size_t>(got));
        if (got == 0 || bytes.size() >= kMostRead) {
            break;
        }
    }
    if (bytes.size() >= kMostRead) {
        why = "the stream runs past the 2 GiB that standard input is read to";
        return nullptr;
    }
    ImageBlock block = Copy(bytes.data(), bytes.size(), bytes.size());
    if (!block) {
        why = "not enough memory for the " + std::to_string(bytes.size()) + " bytes read";
        return nullptr;
    }
    return std::make_unique<BmpFile>(std::move(block), missingRows);
}

std::unique_ptr<BmpFile> ReadStandardInput(BmpFile::Reading reading, std::string& why,
                                           MissingRows missingRows) {
    std::uint8_t head[kHeadBytes];
    const std::int64_t got = ReadUpTo(head, kHeadBytes);
    if (got < 0) {
        why = ReadError();
        return nullptr;
    }
    const auto headSize = static_cast<std::size_t>(got);
    if (headSize < kHeadBytes) {
        // All there is, judged as a file of that size would be.
        return std::make_unique<BmpFile>(Copy(head, headSize, headSize), headSize, missingRows);
    }
    if (NeedsWholeFileForHeaders(head, kHeadBytes)) {
        return ReadWholeStream(head, why, missingRows);
    }
    auto probe =
        std::make_unique<BmpFile>(Copy(head, kHeadBytes, kHeadBytes), BmpFile::kSizeNotKnown);
    if (!probe->isLoaded()) {
        return probe; // refused by its first bytes: nothing more is read
    }
    if (probe->layout().isDecodedWhole()) {
        return ReadWholeStream(head, why, missingRows);
    }
    const std::uint64_t used = probe->layout().bytesUsed();
    if (used > kMostRead) {
        why = "its headers declare pixel data to byte " + std::to_string(used) +
              ", past the 2 GiB that standard input is read to";
        return nullptr;
    }
    const std::uint64_t end =
        std::clamp<std::uint64_t>(probe->layout().declaredEnd(), used, kMostRead);
    probe.reset();
    const std::size_t held = reading == BmpFile::Reading::HeadersOnly
                                 ? kHeadBytes
                                 : std::max<std::size_t>(used, kHeadBytes);
    ImageBlock bytes = Copy(head, kHeadBytes, held);
    if (!bytes) {
        why =
            "not enough memory for the " + std::to_string(held) + " bytes that its headers declare";
        return nullptr;
    }
    const std::int64_t rest = ReadUpTo(bytes.data() + kHeadBytes, held - kHeadBytes);
    const std::int64_t past = rest < 0 ? -1 : Skip(end - std::min<std::uint64_t>(end, held));
    if (rest < 0 || past < 0) {
        why = ReadError();
        return nullptr;
    }
    bytes.shrink(kHeadBytes + static_cast<std::size_t>(rest));
    return std::make_unique<BmpFile>(
        std::move(bytes), kHeadBytes + static_cast<std::size_t>(rest + past), missingRows);
}
