// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FreeDescriptors.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>

namespace {

// The descriptors open now, as /proc lists them, or, without it, found one by one below limit.
std::size_t OpenDescriptors(std::size_t limit) {
    if (DIR* listing = ::opendir("/proc/self/fd")) {
        std::size_t count = 0;
        while (const dirent* entry = ::readdir(listing)) {
            count += entry->d_name[0] != '.';
        }
        ::closedir(listing);
        return count > 0 ? count - 1 : 0; // the listing's own
    }
    std::size_t count = 0;
    for (int fd = 0; static_cast<std::size_t>(fd) < limit; ++fd) {
        count += ::fcntl(fd, F_GETFD) != -1;
    }
    return count;
}

} // namespace

std::size_t FreeDescriptors() {
    // Past this many the count is of no consequence, and a scan below it would take long.
    constexpr std::size_t kPlenty = std::size_t{1} << 16;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > kPlenty) {
        return kPlenty;
    }
    const auto most = static_cast<std::size_t>(limit.rlim_cur);
    const std::size_t open = OpenDescriptors(most);
    return most > open ? most - open : 0;
}
