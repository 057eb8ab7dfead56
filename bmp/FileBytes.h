// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ImageBlock.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

// The bytes of one file as a reader has them: its first bytes held in memory, and, while the
// file is open, any of the rest read at an offset when asked, from several threads at once. It
// keeps why the last read failed, for the message that reports it.
class FileBytes {
public:
    FileBytes() = default;
    // Bytes that are already in memory, with no file behind them.
    explicit FileBytes(ImageBlock bytes) : m_held(std::move(bytes)) {}
    ~FileBytes() { close(); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Opens the regular file at path without waiting on whatever stands there (a FIFO, a
    // device); gives why it cannot be read, or an empty text.
    std::string open(const std::filesystem::path& path);
    // Whether the last open failed because every descriptor the process may have was in use
    // (EMFILE): a later try, when others are closed, may succeed.
    bool lackedDescriptors() const { return m_lackedDescriptors; }
    // Its size when it was opened.
    std::uint64_t openedSize() const { return m_opened.size; }
    // The first size bytes of the open file read into memory, in place of those held; false,
    // with why, when they cannot be had.
    bool holdFirst(std::size_t size, std::string& why);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // The bytes held let go, and the file closed.
    void release() {
        m_held = ImageBlock();
        close();
    }

    const ImageBlock& held() const { return m_held; }

    // count bytes of the open file from offset, all of them, or false with the failure kept.
    bool read(std::uint64_t offset, std::uint8_t* into, std::uint64_t count) const;
    // A read that failed for want of memory for what it read into.
    void noteNoMemory() const { m_failure = kNoMemory; }
    bool failedForMemory() const { return m_failure == kNoMemory; }
    // Why the last read failed, other than for memory: "the file changed while it was read"
    // when bytes were missing or its size or time changed, else the system's error.
    std::string failure() const;

private:
    // When the file was opened, to tell later whether it changed under the read.
    struct FileStamp {
        std::int64_t size = 0;
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // What made a read fail: an errno, or one of these.
    static constexpr int kShortRead = -1;
    static constexpr int kNoMemory = -2;

    ImageBlock m_held;
    int m_fd = -1;
    bool m_lackedDescriptors = false;
    FileStamp m_opened;
    mutable std::atomic<int> m_failure{0};
};
