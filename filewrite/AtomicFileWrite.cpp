// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AtomicFileWrite.h"

#include "DeferredSyncs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::mutex g_observerLock;
std::function<void(const char*)> g_observer;

bool Fail(WriteFailure* failure, std::error_code error, std::string reason = {},
          fs::path keptCopy = {}) {
    if (failure != nullptr) {
        *failure = {error, std::move(reason), std::move(keptCopy)};
    }
    return false;
}

std::error_code LastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// A name that no file of the user's has: ".<target>.tavrio-<hex>.tmp", so that a person who
// finds it knows what it belongs to, or without the target's name where that would make it too
// long for the folder.
std::string TemporaryName(const std::string& target) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tavrio-%016llx.tmp",
                  static_cast<unsigned long long>(random()));
    constexpr std::size_t kLongestName = 255;
    const std::size_t length = 1 + target.size() + std::char_traits<char>::length(suffix);
    return length <= kLongestName && !target.empty() ? "." + target + suffix : suffix;
}

} // namespace

PlacedChunkSource InFileOrder(const ChunkSource& next) {
    return [&next, at = std::uint64_t{0}]() mutable {
        const PlacedChunk chunk{at, next()};
        at += chunk.bytes.size();
        return chunk;
    };
}

void SetSyncObserver(std::function<void(const char*)> observer) {
    const std::lock_guard lock(g_observerLock);
    g_observer = std::move(observer);
}

void NoteSync(const char* what) {
    const std::lock_guard lock(g_observerLock);
    if (g_observer) {
        g_observer(what);
    }
}

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // The close's own result: a write the kernel could not finish may only show here.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size, std::uint64_t at = 0) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(at + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A size known only at the data's end: the chunks go on until one placed at kEndOfData.
constexpr std::uint64_t kSizeAtEnd = UINT64_MAX;
constexpr std::uint64_t kEndOfData = UINT64_MAX;

// Starts the writeback of every dirty page not yet on its way. Only a start: an error it could
// report (none where the file system offers no such start) shows again in the sync that follows.
void StartWriteback(int fd) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

// size bytes from the source's chunks, each written once where it belongs; for kSizeAtEnd,
// size becomes what they held.
bool WriteChunks(int fd, std::uint64_t& size, const PlacedChunkSource& next, bool startWriteback) {
    // Writeback is started for what a megabyte or more of chunks left, and at the end: a start
    // for each small chunk costs more than it gains, and writes a page again that the next chunk
    // fills.
    constexpr std::uint64_t kWritebackStep = std::uint64_t{1} << 20;
    std::uint64_t done = 0, unstarted = 0;
    while (done < size) {
        const auto [at, chunk] = next();
        if (size == kSizeAtEnd && at == kEndOfData) {
            size = done;
            if (startWriteback && unstarted > 0) {
                StartWriteback(fd);
            }
            return true;
        }
        if (chunk.empty() || chunk.size() > size - done || at > size - chunk.size()) {
            errno = EIO;
            return false;
        }
        if (!WriteAll(fd, chunk.data(), chunk.size(), at)) {
            return false;
        }
        done += chunk.size();
        unstarted += chunk.size();
        if (startWriteback && (unstarted >= kWritebackStep || done == size)) {
            StartWriteback(fd);
            unstarted = 0;
        }
    }
    return true;
}

// The first size bytes of one file copied over another's, in the kernel where it can.
bool CopyContents(int from, int to, std::uint64_t size) {
    std::uint64_t done = 0;
    while (done < size) {
        off_t in = static_cast<off_t>(done), out = static_cast<off_t>(done);
        const ssize_t n = ::copy_file_range(from, &in, to, &out, size - done, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break; // not offered here: copy it through memory instead
        }
        done += static_cast<std::uint64_t>(n);
    }
    std::vector<std::uint8_t> buffer(std::min<std::uint64_t>(size - done, 1 << 20));
    while (done < size) {
        const ssize_t n =
            ::pread(from, buffer.data(), std::min<std::uint64_t>(buffer.size(), size - done),
                    static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || !WriteAll(to, buffer.data(), static_cast<std::size_t>(n), done)) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool SyncData(int fd) {
    NoteSync("data");
    return ::fdatasync(fd) == 0;
}

bool SyncFolder(int fd) {
    NoteSync("folder");
    return ::fsync(fd) == 0;
}

// New files get what creating them with 0666 would give: the process's umask, read without
// changing it (umask() itself would race with the split's threads).
mode_t NewFileMode() {
    static const mode_t mode = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Umask:", 0) == 0) {
                return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
            }
        }
        return static_cast<mode_t>(0644);
    }();
    return mode;
}

// Whether an unnamed file failed to open because the file system has none (or the kernel does
// not know the flag), so that a named temporary must do.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Where the data goes: the folder, the name in it, and the file there now, open for writing.
struct Target {
    Descriptor ownFolder; // open: the folder was opened for this write alone
    int folder = -1;
    fs::path folderPath;
    std::string name;
    Descriptor existing; // not open: a new name, or a link to replace
    struct stat existingStat {};
    bool replacesLink = false; // a symbolic link stands at the name, to be replaced itself
    bool Replaces() const { return existing.isOpen() || replacesLink; }
};

// The real file behind an open descriptor, as the kernel names it.
bool RealPathOf(int fd, fs::path& real) {
    char buffer[4096];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(self.c_str(), buffer, sizeof buffer);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof buffer) || buffer[0] != '/') {
        return false;
    }
    real.assign(buffer, buffer + n);
    return true;
}

bool OpenFolder(Target& target, WriteFailure* failure) {
    target.ownFolder =
        Descriptor(::open(target.folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    target.folder = target.ownFolder.get();
    return target.ownFolder.isOpen() || Fail(failure, LastError());
}

std::error_code NotARegularFile() {
    return std::make_error_code(std::errc::invalid_argument);
}

// The name in its folder as it stands, never through a link: a regular file is opened for
// writing (which decides whether it may be replaced), a link is marked to be replaced itself,
// anything else is refused.
bool OpenNameIn(Target& target, WriteFailure* failure) {
    errno = 0;
    target.existing =
        Descriptor(::openat(target.folder, target.name.c_str(),
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (target.existing.isOpen()) {
        if (::fstat(target.existing.get(), &target.existingStat) != 0) {
            return Fail(failure, LastError());
        }
        return S_ISREG(target.existingStat.st_mode) ||
               Fail(failure, NotARegularFile(), "not a regular file");
    }
    const std::error_code error = LastError();
    if (errno == ENOENT) {
        return true;
    }
    struct stat named {};
    if (::fstatat(target.folder, target.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return Fail(failure, error);
    }
    if (S_ISLNK(named.st_mode)) {
        target.replacesLink = true;
        return true;
    }
    return S_ISREG(named.st_mode) ? Fail(failure, error)
                                  : Fail(failure, NotARegularFile(), "not a regular file");
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

std::error_code NoFileName() {
    return std::make_error_code(std::errc::is_a_directory);
}

bool OpenTarget(const fs::path& path, Target& target, WriteFailure* failure) {
    if (!path.has_filename()) {
        return Fail(failure, NoFileName());
    }
    // Opening for writing is what decides whether the file may be changed at all, with the
    // kernel's own rules for links in shared folders; O_NONBLOCK keeps a FIFO from hanging.
    errno = 0;
    target.existing =
        Descriptor(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!target.existing.isOpen()) {
        const std::error_code error = LastError();
        struct stat link {};
        if (errno == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return Fail(failure, error, "the symbolic link points to no file");
        }
        if (errno != ENOENT) {
            return Fail(failure, error);
        }
        target.folderPath = FolderOf(path);
        target.name = path.filename();
        return OpenFolder(target, failure);
    }
    if (::fstat(target.existing.get(), &target.existingStat) != 0) {
        return Fail(failure, LastError());
    }
    if (!S_ISREG(target.existingStat.st_mode)) {
        return Fail(failure, NotARegularFile(), "not a regular file");
    }
    // The replacement goes beside the real file, found from the descriptor rather than by
    // resolving the name once more.
    fs::path real;
    if (!RealPathOf(target.existing.get(), real)) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || S_ISLNK(link.st_mode)) {
            return Fail(failure, std::make_error_code(std::errc::not_supported),
                        "the real file behind the link cannot be found");
        }
        real = path;
    }
    target.folderPath = FolderOf(real);
    target.name = real.filename();
    if (!OpenFolder(target, failure)) {
        return false;
    }
    struct stat named {};
    if (::fstatat(target.folder, target.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != target.existingStat.st_dev || named.st_ino != target.existingStat.st_ino) {
        return Fail(failure, std::make_error_code(std::errc::device_or_resource_busy),
                    "the file was moved while it was being saved");
    }
    return true;
}

// A file for the new data in the target's folder: unnamed where the file system allows, else
// under a temporary name (returned in name), created 0600 either way; readable, for the copy
// in place.
Descriptor CreateTemporary(const Target& target, std::string& name) {
    name.clear();
    Descriptor unnamed(::openat(target.folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (unnamed.isOpen() || !NoUnnamedFiles(errno)) {
        return unnamed;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string candidate = TemporaryName(target.name);
        Descriptor named(::openat(target.folder, candidate.c_str(),
                                  O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600));
        if (named.isOpen()) {
            name = candidate;
            return named;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return Descriptor();
}

// Gives an unnamed file the name as, in the folder; fails with EEXIST when the name is taken.
bool LinkUnnamed(int fd, int folder, const std::string& as) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, as.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno == ENOENT) { // no /proc
        return ::linkat(fd, "", folder, as.c_str(), AT_EMPTY_PATH) == 0;
    }
    return false;
}

// A temporary name for the (perhaps unnamed) file, for the instant before a rename or while an
// in-place copy runs.
bool NameTemporary(int fd, const Target& target, std::string& name) {
    if (!name.empty()) {
        return true;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string candidate = TemporaryName(target.name);
        if (LinkUnnamed(fd, target.folder, candidate)) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// Makes sure the file has room for size bytes before any of it is overwritten, so that the copy
// cannot run out of room half way; the content and size stay. A file system that cannot
// reserve room is taken as it is.
bool Reserve(int fd, std::uint64_t size) {
    for (;;) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
            return true;
        }
        if (errno != EINTR) {
            return errno == EOPNOTSUPP || errno == ENOSYS;
        }
    }
}

// Whether the new file can have the old one's owner and group.
bool TakeOwner(int fd, const struct stat& old) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) {
        return false;
    }
    return (mine.st_uid == old.st_uid && mine.st_gid == old.st_gid) ||
           ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

// The in-place way, for a file whose links or owner a new file could not keep: the new data is
// complete and synced in a named temporary before the target is overwritten.
bool OverwriteInPlace(Target& target, Descriptor& temporary, std::string& temporaryName,
                      bool synced, std::uint64_t size, WriteFailure* failure) {
    if ((!synced && !SyncData(temporary.get())) ||
        !NameTemporary(temporary.get(), target, temporaryName) || !SyncFolder(target.folder)) {
        const std::error_code error = LastError();
        if (!temporaryName.empty()) {
            ::unlinkat(target.folder, temporaryName.c_str(), 0);
        }
        return Fail(failure, error);
    }
    const int fd = target.existing.get();
    if (!Reserve(fd, size)) {
        const std::error_code error = LastError();
        ::unlinkat(target.folder, temporaryName.c_str(), 0);
        const bool full = error == std::errc::no_space_on_device || error.value() == EDQUOT ||
                          error == std::errc::file_too_large;
        return Fail(failure, error,
                    (full ? "there is not enough room for the new picture ("
                          : "room for the new picture could not be reserved (") +
                        error.message() + "); the file is unchanged");
    }
    errno = 0;
    if (!CopyContents(temporary.get(), fd, size) ||
        ::ftruncate(fd, static_cast<off_t>(size)) != 0 || !SyncData(fd) ||
        !target.existing.close()) {
        const std::error_code error = LastError();
        const fs::path kept = target.folderPath / temporaryName;
        return Fail(failure, error,
                    "the new picture could not be copied over the file (" + error.message() +
                        "); it is complete in " + kept.string(),
                    kept);
    }
    ::unlinkat(target.folder, temporaryName.c_str(), 0);
    return true;
}

// The new data, complete in a file of the target's folder, unnamed or under a temporary name.
struct Temporary {
    Descriptor file;
    std::string name;         // empty while it is unnamed
    bool newFileMode = false; // made with a new file's permissions, not 0600
    bool synced = false;      // its data is durable already
};

// What follows the naming of a file: the folder synced for a durable write, else the file noted
// to be synced with the others, or synced now where it cannot be noted.
bool Finish(int folder, const fs::path& folderPath, const std::string& name, WriteFailure* failure,
            const WriteOptions& options) {
    if (!options.durable) {
        if (options.syncLater == nullptr || options.syncLater->add(folderPath, name)) {
            return true;
        }
        const Descriptor file(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.isOpen() || !SyncData(file.get())) {
            return Fail(failure, LastError());
        }
    }
    return SyncFolder(folder) || Fail(failure, LastError(), "the folder could not be synced");
}

// Gives the complete temporary the target's place: the target's permission bits, then its name,
// or its bytes copied over the target where a new file could not keep the target's links or
// owner.
bool PlaceTemporary(Target& target, Temporary& temporary, std::uint64_t size, WriteFailure* failure,
                    const WriteOptions& options) {
    // Until it is done, nothing may be removed but the temporary this save made.
    const auto abandon = [&](std::error_code error) {
        temporary.file = Descriptor();
        if (!temporary.name.empty()) {
            ::unlinkat(target.folder, temporary.name.c_str(), 0);
        }
        return Fail(failure, error);
    };
    const int fd = temporary.file.get();
    const bool replacing = target.Replaces();
    const bool replacingFile = target.existing.isOpen();
    // A file of the program's name planted by someone else lends the new one nothing.
    const bool keepsMode =
        replacingFile && (!options.replaceNameOnly || target.existingStat.st_uid == ::geteuid());
    const bool inPlace = replacingFile && !options.replaceNameOnly &&
                         (target.existingStat.st_nlink > 1 || !TakeOwner(fd, target.existingStat));
    // The target's bits, without setuid, setgid or sticky, before the data has a name.
    if ((keepsMode || !temporary.newFileMode) &&
        ::fchmod(fd, keepsMode ? target.existingStat.st_mode & 0777 : NewFileMode()) != 0) {
        return abandon(LastError());
    }
    if (inPlace) {
        return OverwriteInPlace(target, temporary.file, temporary.name, temporary.synced, size,
                                failure);
    }
    target.existing = Descriptor();
    if (options.durable && !temporary.synced && !SyncData(fd)) {
        return abandon(LastError());
    }
    if (replacing || !temporary.name.empty()) {
        if (!NameTemporary(fd, target, temporary.name) ||
            ::renameat(target.folder, temporary.name.c_str(), target.folder, target.name.c_str()) !=
                0) {
            return abandon(LastError());
        }
        temporary.name.clear(); // it is the target now
    } else if (!LinkUnnamed(fd, target.folder, target.name)) {
        return abandon(LastError()); // a file of that name appeared meanwhile: it is left alone
    }
    if (!temporary.file.close()) {
        return Fail(failure, LastError());
    }
    return Finish(target.folder, target.folderPath, target.name, failure, options);
}

// The new data written to a temporary in the target's folder and given the target's place, for
// a file system without unnamed files.
bool WriteToTarget(Target& target, std::uint64_t size, const PlacedChunkSource& next,
                   WriteFailure* failure, const WriteOptions& options) {
    Temporary temporary;
    errno = 0;
    temporary.file = CreateTemporary(target, temporary.name);
    if (!temporary.file.isOpen()) {
        return Fail(failure, LastError());
    }
    errno = 0;
    if (!WriteChunks(temporary.file.get(), size, next, options.durable || options.startWriteback)) {
        const std::error_code error = LastError();
        temporary.file = Descriptor();
        if (!temporary.name.empty()) {
            ::unlinkat(target.folder, temporary.name.c_str(), 0);
        }
        return Fail(failure, error);
    }
    return PlaceTemporary(target, temporary, size, failure, options);
}

// The complete new data copied from written to a temporary in the target's folder, for a real
// file in another folder than the name given (a link to it), and given the target's place.
bool CopyToTarget(Target& target, Temporary& written, std::uint64_t size, WriteFailure* failure,
                  const WriteOptions& options) {
    Temporary copy;
    errno = 0;
    copy.file = CreateTemporary(target, copy.name);
    if (!copy.file.isOpen()) {
        return Fail(failure, LastError());
    }
    errno = 0;
    if (!CopyContents(written.file.get(), copy.file.get(), size)) {
        const std::error_code error = LastError();
        copy.file = Descriptor();
        if (!copy.name.empty()) {
            ::unlinkat(target.folder, copy.name.c_str(), 0);
        }
        return Fail(failure, error);
    }
    written.file = Descriptor();
    if (options.durable || options.startWriteback) {
        StartWriteback(copy.file.get());
    }
    return PlaceTemporary(target, copy, size, failure, options);
}

// The data written to an unnamed file in the folder, which takes the name if it is free. When
// the name is taken, named stays false and the complete file is left in temporary for the caller
// to put in place; where the file system has no unnamed files, nothing is written and temporary
// stays closed. False when the write failed. A size known only at the end becomes what was written.
bool WriteUnnamed(int folder, const fs::path& folderPath, const std::string& name,
                  std::uint64_t& size, const PlacedChunkSource& next, WriteFailure* failure,
                  const WriteOptions& options, Temporary& temporary, bool& named) {
    named = false;
    errno = 0;
    temporary.file = Descriptor(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (!temporary.file.isOpen()) {
        return NoUnnamedFiles(errno) || Fail(failure, LastError());
    }
    temporary.newFileMode = true;
    errno = 0;
    if (!WriteChunks(temporary.file.get(), size, next, options.durable || options.startWriteback)) {
        return Fail(failure, LastError());
    }
    if (options.durable) {
        if (!SyncData(temporary.file.get())) {
            return Fail(failure, LastError());
        }
        temporary.synced = true;
    }
    if (!LinkUnnamed(temporary.file.get(), folder, name)) {
        return errno == EEXIST || Fail(failure, LastError());
    }
    named = true;
    if (!temporary.file.close()) {
        return Fail(failure, LastError());
    }
    return Finish(folder, folderPath, name, failure, options);
}

// Whether two descriptors are of the same file or folder.
bool SameFile(int one, int other) {
    struct stat a {};
    struct stat b {};
    return ::fstat(one, &a) == 0 && ::fstat(other, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

bool WriteFileAtomically(const fs::path& path, const std::uint8_t* bytes, std::size_t size,
                         WriteFailure* failure, const WriteOptions& options) {
    // In pieces when the disk may start on each while the next is copied; else in one.
    const std::size_t piece =
        options.durable || options.startWriteback ? std::size_t{8} << 20 : size;
    std::size_t given = 0;
    return WriteFileAtomically(
        path, size,
        [&]() -> std::span<const std::uint8_t> {
            const std::size_t at = given;
            given += std::min(piece, size - at);
            return {bytes + at, given - at};
        },
        failure, options);
}

bool WriteFileAtomically(const fs::path& path, std::uint64_t size, const ChunkSource& next,
                         WriteFailure* failure, const WriteOptions& options) {
    return WriteFileAtomicallyAt(path, size, InFileOrder(next), failure, options);
}

bool WriteFileAtomicallyAt(const fs::path& path, std::uint64_t size, const PlacedChunkSource& next,
                           WriteFailure* failure, const WriteOptions& options) {
    if (options.replaceNameOnly) {
        if (!path.has_filename()) {
            return Fail(failure, NoFileName());
        }
        Target folder;
        folder.folderPath = FolderOf(path);
        return OpenFolder(folder, failure) &&
               WriteFileInFolder(folder.folder, folder.folderPath, path.filename(), size, next,
                                 failure, options);
    }
    if (options.checksNameFirst) {
        Target target;
        return OpenTarget(path, target, failure) &&
               WriteToTarget(target, size, next, failure, options);
    }
    if (!path.has_filename()) {
        return Fail(failure, NoFileName());
    }
    Target here;
    here.folderPath = FolderOf(path);
    here.name = path.filename();
    Temporary temporary;
    bool named = false;
    if (!OpenFolder(here, failure) || !WriteUnnamed(here.folder, here.folderPath, here.name, size,
                                                    next, failure, options, temporary, named)) {
        return false;
    }
    if (named) {
        return true;
    }
    Target target;
    if (!OpenTarget(path, target, failure)) {
        return false;
    }
    if (!temporary.file.isOpen()) {
        return WriteToTarget(target, size, next, failure, options);
    }
    return SameFile(target.folder, here.folder)
               ? PlaceTemporary(target, temporary, size, failure, options)
               : CopyToTarget(target, temporary, size, failure, options);
}

bool WriteStreamedFileAtomically(const fs::path& path, const StreamedChunkSource& next,
                                 WriteFailure* failure, const WriteOptions& options) {
    std::uint64_t at = 0;
    return WriteFileAtomicallyAt(
        path, kSizeAtEnd,
        [&]() -> PlacedChunk {
            const std::optional<std::span<const std::uint8_t>> chunk = next();
            if (chunk && chunk->empty()) {
                return {kEndOfData, {}};
            }
            const PlacedChunk placed{at, chunk.value_or(std::span<const std::uint8_t>())};
            at += placed.bytes.size();
            return placed; // empty when the data could not be had, which fails the write
        },
        failure, options);
}

bool WriteFileInFolder(int folder, const fs::path& folderPath, const std::string& name,
                       std::uint64_t size, const PlacedChunkSource& next, WriteFailure* failure,
                       const WriteOptions& options) {
    WriteOptions tile = options;
    tile.replaceNameOnly = true;
    Target target;
    target.folder = folder;
    target.folderPath = folderPath;
    target.name = name;
    Temporary temporary;
    bool named = false;
    if (!WriteUnnamed(folder, folderPath, name, size, next, failure, tile, temporary, named)) {
        return false;
    }
    if (named) {
        return true;
    }
    // Only a taken name is looked at, never through a link.
    if (!OpenNameIn(target, failure)) {
        return false;
    }
    return temporary.file.isOpen() ? PlaceTemporary(target, temporary, size, failure, tile)
                                   : WriteToTarget(target, size, next, failure, tile);
}
