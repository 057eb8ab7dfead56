#include "AtomicFileWrite.h"

#include <cerrno>
#include <cstdio>

#if defined(__linux__) && __has_include(<fcntl.h>) && __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define TAVRIO_HAS_TMPFILE 1
#endif
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A fresh name beside the target; "x" makes the open fail rather than reuse an existing file.
std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target;
        temporary += ".tmp-" + std::to_string(random() % 1000000000u);
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) {
            return file;
        }
        const int openError = errno;
        std::error_code error;
        if (!fs::exists(temporary, error)) {
            errno = openError;
            return nullptr; // not a name clash: the folder cannot be written
        }
    }
    return nullptr;
}

bool WriteAll(std::FILE* file, const std::uint8_t* bytes, std::size_t size) {
    std::setvbuf(file, nullptr, _IONBF, 0);
    const bool written = std::fwrite(bytes, 1, size, file) == size;
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

#ifdef TAVRIO_HAS_TMPFILE
enum class Quick { Written, Failed, NotApplicable };

// A new file is written unnamed in the target's folder and linked under its name only once
// complete: one directory change instead of a temporary name and a rename, which counts when a
// split writes thousands of tiles. A name that is taken, or a system without unnamed files, is
// left to the general path.
Quick WriteNewFileQuickly(const fs::path& path, const std::uint8_t* bytes, std::size_t size,
                          std::error_code& why) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Quick::NotApplicable;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            why = std::error_code(n < 0 ? errno : EIO, std::generic_category());
            ::close(fd);
            return Quick::Failed; // nothing was ever named: nothing to clean up
        }
        done += static_cast<std::size_t>(n);
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    const bool closed = ::close(fd) == 0;
    if (linked != 0) {
        return Quick::NotApplicable; // taken, or no /proc: the general path decides
    }
    if (!closed) {
        why = std::error_code(EIO, std::generic_category());
        std::error_code ignored;
        fs::remove(path, ignored);
        return Quick::Failed;
    }
    return Quick::Written;
}
#endif

} // namespace

bool WriteFileAtomically(const fs::path& path, const std::uint8_t* bytes, std::size_t size,
                         std::error_code* why) {
    const auto fail = [why](std::error_code reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return false;
    };
#ifdef TAVRIO_HAS_TMPFILE
    std::error_code quickError;
    switch (WriteNewFileQuickly(path, bytes, size, quickError)) {
    case Quick::Written:
        return true;
    case Quick::Failed:
        return fail(quickError);
    case Quick::NotApplicable:
        break;
    }
#endif
    std::error_code error;
    const fs::file_status existing = fs::status(path, error);
    if (fs::exists(existing) && !fs::is_regular_file(existing)) {
        // A folder or a device is not ours to replace.
        return fail(std::make_error_code(fs::is_directory(existing) ? std::errc::is_a_directory
                                                                    : std::errc::invalid_argument));
    }
    fs::path temporary;
    errno = 0;
    std::FILE* file = CreateTemporaryBeside(path, temporary);
    if (file == nullptr) {
        return fail(std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
    }
    errno = 0;
    bool ok = WriteAll(file, bytes, size);
    if (!ok) {
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (ok && fs::exists(existing)) {
        fs::permissions(temporary, existing.permissions(), fs::perm_options::replace, error);
        ok = !error;
    }
    if (ok) {
        fs::rename(temporary, path, error);
        ok = !error;
    }
    if (!ok) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return fail(error ? error : std::make_error_code(std::errc::io_error));
    }
    return true;
}
