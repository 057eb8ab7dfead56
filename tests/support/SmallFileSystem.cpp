// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SmallFileSystem.h"

#include "ChildProcess.h"

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The file must already exist, and a partial write counts as failure: the kernel takes an ID map
// in one write only.
bool WriteText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) {
        ::close(fd);
    }
    return written;
}

// In the child: a mount namespace of its own (and, for a user who is not root, a user namespace
// in which it is), with the tmpfs at mountPoint.
bool MountSmallFileSystem(const std::filesystem::path& mountPoint, std::uint64_t bytes) {
    // Read before unshare, because in a new user namespace the IDs show as unmapped until the maps
    // are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // Root needs only the mount namespace. Others also map their own ID to 0, and setgroups has to
    // be denied first or the kernel refuses the group map.
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            return false;
        }
    } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
               !WriteText("/proc/self/setgroups", "deny") ||
               !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
               !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return false;
    }
    const std::string options = "size=" + std::to_string(bytes);
    // Making all mounts private first keeps the tmpfs from spreading to the parent's namespace.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tavrio-test", mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

} // namespace

std::optional<std::string> OnSmallFileSystem(const std::filesystem::path& mountPoint,
                                             std::uint64_t bytes,
                                             const std::function<std::string()>& work) {
    return InChildProcess([&] { return MountSmallFileSystem(mountPoint, bytes); }, work);
}
