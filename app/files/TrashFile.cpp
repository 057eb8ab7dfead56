// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TrashFile.h"

#include "FolderPath.h"

#include <QByteArray>
#include <QDateTime>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string SystemError(int error) {
    return std::strerror(error);
}

// A folder made for the trash (readable by its owner only), or one that is there.
bool MakeFolder(const fs::path& folder, std::string& failure) {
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
        std::string ignored;
        if (MakeTrash(top / ".Trash" / uid, ignored)) {
            return top / ".Trash" / uid;
        }
    }
    const fs::path own = top / (".Trash-" + uid);
    return MakeTrash(own, failure) ? own : fs::path();
}

// Moves from to the name to, which must be free: 0, or the error (EEXIST when to is taken),
// with failure saying why. Where the kernel (ENOSYS) or the file system (EINVAL) cannot rename
// without replacing, a link takes the name as exclusively and the old name goes after it.
int MoveWithoutReplacing(const fs::path& from, const fs::path& to, std::string& failure) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    int error = errno;
    failure = SystemError(error);
    if (error != EINVAL && error != ENOSYS) {
        return error;
    }
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) {
        error = errno;
        failure = SystemError(error);
        if (error == EPERM || error == EOPNOTSUPP) {
            failure = "the trash's file system can neither rename a file without replacing "
                      "another nor link it (" +
                      failure + ")";
        }
        return error;
    }
    if (::unlink(from.c_str()) != 0) {
        error = errno;
        failure = SystemError(error);
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

// The info file's text: where the file was, percent-encoded, and when it went.
QByteArray TrashInfo(const fs::path& file) {
    return "[Trash Info]\nPath=" + QByteArray(file.c_str()).toPercentEncoding("/") +
           "\nDeletionDate=" +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() +
           "\n";
}

// Makes the info file at infoPath exclusively, so that two programs never take the same name,
// and writes info into it: 0, or the error (EEXIST when the name is taken).
int WriteInfo(const fs::path& infoPath, const QByteArray& info) {
    const int out = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        return errno;
    }
    const ssize_t wrote = ::write(out, info.constData(), static_cast<std::size_t>(info.size()));
    // A short write sets no errno: the disk is full.
    int error = wrote == static_cast<ssize_t>(info.size()) ? 0 : wrote < 0 ? errno : ENOSPC;
    if (::close(out) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(infoPath.c_str());
    }
    return error;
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

TrashOutcome MoveToTrash(const fs::path& path, std::string& failure) {
    const fs::path file = AbsolutePath(path);
    const dev_t device = DeviceOf(file);
    if (device == static_cast<dev_t>(-1)) {
        const int error = errno;
        failure = SystemError(error);
        return error == ENOENT ? TrashOutcome::Gone : TrashOutcome::Failed;
    }
    fs::path trash = HomeTrash();
    std::error_code ignored;
    fs::create_directories(trash.parent_path(), ignored);
    if (DeviceOf(trash.parent_path()) == device) {
        if (!MakeTrash(trash, failure)) {
            return TrashOutcome::Failed;
        }
    } else {
        trash = TopTrash(TopOf(file), failure);
        if (trash.empty()) {
            return TrashOutcome::Failed;
        }
    }
    // name, else "stem 2.ext", "stem 3.ext" and so on: the first free both in info/ and in
    // files/, where file managers leave files without their info.
    const fs::path name = file.filename();
    const QByteArray info = TrashInfo(file);
    for (int number = 1; number < 10000; ++number) {
        const std::string candidate =
            number == 1
                ? name.string()
                : name.stem().string() + " " + std::to_string(number) + name.extension().string();
        const fs::path infoPath = trash / "info" / (candidate + ".trashinfo");
        if (const int error = WriteInfo(infoPath, info); error == EEXIST) {
            continue;
        } else if (error != 0) {
            failure = infoPath.string() + ": " + SystemError(error);
            return TrashOutcome::Failed;
        }
        const int error = MoveWithoutReplacing(file, trash / "files" / candidate, failure);
        if (error == 0) {
            return TrashOutcome::Moved;
        }
        ::unlink(infoPath.c_str());
        if (error == EEXIST) {
            continue;
        }
        // Gone since it was first looked at, rather than a trash that lost its folder.
        return error == ENOENT && DeviceOf(file) == static_cast<dev_t>(-1) ? TrashOutcome::Gone
                                                                           : TrashOutcome::Failed;
    }
    failure = "the trash holds too many files of this name";
    return TrashOutcome::Failed;
}
