// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TrashFile.h"

#include "FolderText.h"

#include <QByteArray>
#include <QDateTime>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Moves a file into the trash by one rename, so the work lies in finding a trash on the file's own
// device and a free name in it. MoveToTrash compares devices to pick the home trash or one at the
// top of the file's file system, and creates its folders. It then reserves a name by creating the
// info file, fills that in, and only then renames the file. Helpers report trouble through the
// failure text, and a later step that fails removes the info file again.
std::string SystemError(int error) {
    return std::strerror(error);
}

// A folder made for the trash (readable by its owner only), or one that is there.
bool MakeFolder(const fs::path& folder, std::string& failure) {
    // EEXIST also comes back for a plain file or a link of that name, so lstat looks at the entry
    // itself; a link to a folder is refused.
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat status {};
        if (::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            return true;
        }
        failure = folder.string() + " is not a folder";
        return false;
    }
    failure = folder.string() + ": " + SystemError(errno);
    return false;
}

// The trash comes first because mkdir makes one level only; the first failure stops the chain and
// leaves its text.
bool MakeTrash(const fs::path& trash, std::string& failure) {
    return MakeFolder(trash, failure) && MakeFolder(trash / "files", failure) &&
           MakeFolder(trash / "info", failure);
}

// The device of path, or -1 when it cannot be read.
dev_t DeviceOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_dev : static_cast<dev_t>(-1);
}

// The top folder of the file system that holds path: the highest folder on its device.
fs::path TopOf(const fs::path& path) {
    // With a disk mounted at /media/disk, /media/disk/a/b.txt starts at /media/disk/a, climbs to
    // /media/disk and stops there, since /media is on another device. The root has no relative
    // path, which ends the loop.
    const dev_t device = DeviceOf(path);
    fs::path top = path.parent_path();
    while (top.has_relative_path() && DeviceOf(top.parent_path()) == device) {
        top = top.parent_path();
    }
    return top;
}

// $topdir/.Trash/$uid where the administrator made $topdir/.Trash (a sticky folder, no link);
// else $topdir/.Trash-$uid.
fs::path TopTrash(const fs::path& top, std::string& failure) {
    const std::string uid = std::to_string(::getuid());
    struct stat shared {};
    if (::lstat((top / ".Trash").c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) != 0) {
        // A failure here is dropped because the user's own folder below is still to be tried; only
        // that one's failure is reported.
        std::string ignored;
        if (MakeTrash(top / ".Trash" / uid, ignored)) {
            return top / ".Trash" / uid;
        }
    }
    const fs::path own = top / (".Trash-" + uid);
    return MakeTrash(own, failure) ? own : fs::path();
}

// name, else "stem 2.ext", "stem 3.ext" and so on: the first whose info file this call made
// (made exclusively, so that two programs never take the same name).
std::string ReserveName(const fs::path& trash, const fs::path& name, int& info,
                        std::string& failure) {
    for (int number = 1; number < 10000; ++number) {
        const std::string candidate =
            number == 1
                ? name.string()
                : name.stem().string() + " " + std::to_string(number) + name.extension().string();
        const fs::path infoPath = trash / "info" / (candidate + ".trashinfo");
        // O_EXCL makes the check and the creation one step. On success the descriptor stays open
        // in info, and the caller must close it.
        info = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (info >= 0) {
            return candidate;
        }
        // Only a taken name is worth another number; an error such as a full disk ends the search.
        if (errno != EEXIST) {
            failure = infoPath.string() + ": " + SystemError(errno);
            return {};
        }
    }
    failure = "the trash holds too many files of this name";
    return {};
}

} // namespace

fs::path HomeTrash() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0') {
        return fs::path(dataHome) / "Trash";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : "") / ".local" / "share" / "Trash";
}

bool MoveToTrash(const fs::path& path, std::string& failure) {
    const fs::path file = AbsolutePath(path);
    const dev_t device = DeviceOf(file);
    if (device == static_cast<dev_t>(-1)) {
        failure = SystemError(errno);
        return false;
    }
    fs::path trash = HomeTrash();
    std::error_code ignored;
    // The trash may not exist yet, so its parent is made and compared instead. An error needs no
    // report: if the parent cannot be read, its device is -1, which differs from device, and the
    // other branch is taken.
    fs::create_directories(trash.parent_path(), ignored);
    if (DeviceOf(trash.parent_path()) == device) {
        if (!MakeTrash(trash, failure)) {
            return false;
        }
    } else {
        trash = TopTrash(TopOf(file), failure);
        if (trash.empty()) {
            return false;
        }
    }
    int info = -1;
    const std::string name = ReserveName(trash, file.filename(), info, failure);
    if (name.empty()) {
        return false;
    }
    const fs::path infoPath = trash / "info" / (name + ".trashinfo");
    // Percent encoding keeps the path on one line whatever the name holds: "/a b.txt" becomes
    // "/a%20b.txt", with the slashes kept.
    const QByteArray text =
        "[Trash Info]\nPath=" + QByteArray(file.c_str()).toPercentEncoding("/") +
        "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() +
        "\n";
    const bool written = ::write(info, text.constData(), static_cast<std::size_t>(text.size())) ==
                         static_cast<ssize_t>(text.size());
    // Saved now because close may overwrite errno; close runs even after a failed write, so that
    // the descriptor is released.
    const int writeError = errno;
    const bool closed = ::close(info) == 0;
    if (!written || !closed) {
        failure = infoPath.string() + ": " + SystemError(written ? errno : writeError);
        ::unlink(infoPath.c_str());
        return false;
    }
    // The info file is complete before the file arrives. If the rename fails, removing it frees
    // the reserved name.
    if (::rename(file.c_str(), (trash / "files" / name).c_str()) != 0) {
        failure = SystemError(errno);
        ::unlink(infoPath.c_str());
        return false;
    }
    return true;
}
