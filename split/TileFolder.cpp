// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TileFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Writes tile files into one folder through a descriptor opened once by the constructor and closed
// by the destructor. Pixel rows go through a BmpWriter, whose size and chunks pass from writeRows
// to write and on to writeAt, which hands the bare file name and the descriptor to
// WriteFileInFolder. A failed open is kept as an error code and reported by each write meant for
// that folder.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

} // namespace

// The fields are initialised in the order the header declares them, which must stay path,
// descriptor, error: open reads m_path, and errno has to be read straight after the open that set
// it.
TileFolder::TileFolder(const fs::path& folder)
    : m_path(folder.empty() ? fs::path(".") : folder),
      m_fd(::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_openError(m_fd < 0 ? errno : 0) {}

TileFolder::~TileFolder() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool TileFolder::write(const fs::path& path, std::uint64_t size, const ChunkSource& next,
                       WriteFailure* failure, const WriteOptions& options) const {
    return writeAt(path, size, InFileOrder(next), failure, options);
}

bool TileFolder::writeAt(const fs::path& path, std::uint64_t size, const PlacedChunkSource& next,
                         WriteFailure* failure, const WriteOptions& options) const {
    const auto fail = [failure](std::error_code error) {
        if (failure != nullptr) {
            *failure = {error, {}, {}};
        }
        return false;
    };
    if (!path.has_filename()) {
        return fail(std::make_error_code(std::errc::is_a_directory));
    }
    // Paths are compared as text, so "./out" and "out" differ and cost a folder opened for this
    // one write. The recursion ends there, since the temporary's m_path is FolderOf(path) itself.
    if (FolderOf(path) != m_path) {
        return TileFolder(FolderOf(path)).writeAt(path, size, next, failure, options);
    }
    if (m_fd < 0) {
        return fail({m_openError, std::generic_category()});
    }
    return WriteFileInFolder(m_fd, m_path, path.filename(), size, next, failure, options);
}

bool TileFolder::writeRows(const fs::path& path, std::int32_t width, std::int32_t height,
                           const std::uint8_t* rows, std::size_t stride, bool withAlpha,
                           const BmpTarget& target, WriteFailure& failure,
                           const WriteOptions& options) const {
    RowsInMemory source(rows, width, height, withAlpha ? FourthByte::Alpha : FourthByte::Padding,
                        static_cast<std::ptrdiff_t>(stride));
    // The split writes tiles side by side already.
    BmpWriter writer(target, source, 1);
    if (const auto& refusal = writer.refusal()) {
        failure = {
            std::make_error_code(std::errc::invalid_argument), DescribeRefusal(*refusal), {}};
        return false;
    }
    return write(path, writer.size(), writer.chunks(), &failure, options);
}
