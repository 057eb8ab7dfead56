// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens a regular file, remembers its size and modification time, and serves reads by offset with
// pread, which moves no shared file position, so several threads can use one descriptor. open()
// closes a previous file first and sets m_fd and m_opened only once its checks pass. A read() that
// fails leaves the cause in m_failure, which failure() turns into text after comparing a fresh
// fstat with m_opened.
std::string FileBytes::open(const std::filesystem::path& path) {
    close();
    // Opened without waiting, and checked through the descriptor: whatever is swapped in under
    // the name, nothing blocks, and only a plain file is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    m_lackedDescriptors = fd < 0 && errno == EMFILE;
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR
                   ? std::string("no such file")
                   : std::string("cannot be opened: ") + std::strerror(errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Kept before the close below, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        return std::string("cannot be read: ") + std::strerror(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return "not a regular file";
    }
    // Reads wait for the disk as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_opened = {status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    return {};
}

// The new block is allocated before the old one is freed, so both exist for a moment. After a
// failure nothing is held; size 0 succeeds and also holds nothing.
bool FileBytes::holdFirst(std::size_t size, std::string& why) {
    m_held = ImageBlock::allocate(size);
    if (!m_held && size != 0) {
        why = "out of memory";
        return false;
    }
    if (size != 0 && !read(0, m_held.data(), size)) {
        m_held = ImageBlock();
        why = "cannot be read: the file changed or is damaged";
        return false;
    }
    return true;
}

void FileBytes::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

// pread may give less than asked: if 60 of 100 bytes come, the next turn asks for 40 at offset +
// 60. A success leaves m_failure as it was.
bool FileBytes::read(std::uint64_t offset, std::uint8_t* into, std::uint64_t count) const {
    std::uint64_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(m_fd, into + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            m_failure = n == 0 ? kShortRead : errno; // at 0, the bytes are not there any more
            return false;
        }
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

std::string FileBytes::failure() const {
    // Loaded once, since another thread's read may change it between the test and the message.
    const int failure = m_failure;
    struct stat now {};
    const bool changed = failure == kShortRead || (m_fd >= 0 && ::fstat(m_fd, &now) == 0 &&
                                                   FileStamp{now.st_size, now.st_mtim.tv_sec,
                                                             now.st_mtim.tv_nsec} != m_opened);
    if (changed) {
        return "the file changed while it was read";
    }
    return std::string("cannot be read: ") + std::strerror(failure > 0 ? failure : EIO);
}
