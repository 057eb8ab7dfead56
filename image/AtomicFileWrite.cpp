#include "AtomicFileWrite.h"

#include <cstdio>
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
        std::error_code error;
        if (!fs::exists(temporary, error)) {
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

} // namespace

bool WriteFileAtomically(const fs::path& path, const std::uint8_t* bytes, std::size_t size) {
    std::error_code error;
    const fs::file_status existing = fs::status(path, error);
    if (fs::exists(existing) && !fs::is_regular_file(existing)) {
        return false; // a folder or a device is not ours to replace
    }
    fs::path temporary;
    std::FILE* file = CreateTemporaryBeside(path, temporary);
    if (file == nullptr) {
        return false;
    }
    bool ok = WriteAll(file, bytes, size);
    if (ok && fs::exists(existing)) {
        fs::permissions(temporary, existing.permissions(), fs::perm_options::replace, error);
        ok = !error;
    }
    if (ok) {
        fs::rename(temporary, path, error);
        ok = !error;
    }
    if (!ok) {
        fs::remove(temporary, error);
    }
    return ok;
}
