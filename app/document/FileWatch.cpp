// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileWatch.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// In a folder: what happens to a name in it, and to the folder itself.
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF |
                                        IN_MOVE_SELF | IN_ONLYDIR;
// On the file itself, through its links wherever they are.
constexpr std::uint32_t kFileEvents =
    IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// A folder that went or moved takes the name in it along.
constexpr std::uint32_t kFolderItself = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

} // namespace

FileWatch::FileWatch(QObject* parent) : QObject(parent), m_quiet(new QTimer(this)) {
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMs);
    connect(m_quiet, &QTimer::timeout, this, &FileWatch::look);
    // Without inotify (no instances left) nothing is told; saving still compares the file.
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0) {
        m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FileWatch::readEvents);
    }
}

// The notifier goes before the descriptor it listens to.
FileWatch::~FileWatch() {
    delete m_notifier;
    if (m_inotify >= 0) {
        ::close(m_inotify);
    }
}

void FileWatch::watch(const fs::path& path, const FileIdentity& known) {
    m_quiet->stop();
    removeWatches();
    m_path = path;
    m_seen = known;
    addWatches();
}

void FileWatch::addWatches() {
    if (m_inotify < 0 || m_path.empty()) {
        return;
    }
    const auto addFolder = [this](const fs::path& file) {
        const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        const int watch = ::inotify_add_watch(m_inotify, folder.c_str(), kFolderEvents);
        if (watch >= 0) {
            m_folderWatches[watch].insert(file.filename().string());
        }
    };
    addFolder(m_path);
    std::error_code error;
    if (fs::is_symlink(m_path, error)) {
        const fs::path real = fs::weakly_canonical(m_path, error);
        if (!error) {
            addFolder(real);
        }
    }
    m_fileWatch = ::inotify_add_watch(m_inotify, m_path.c_str(), kFileEvents);
}

void FileWatch::removeWatches() {
    for (const auto& [watch, name] : m_folderWatches) {
        ::inotify_rm_watch(m_inotify, watch);
    }
    m_folderWatches.clear();
    if (m_fileWatch >= 0) {
        ::inotify_rm_watch(m_inotify, m_fileWatch);
        m_fileWatch = -1;
    }
}

// Any event that may concern the file starts the quiet time afresh; the file is looked at
// only once it ends.
void FileWatch::readEvents() {
    alignas(inotify_event) std::array<char, 8192> buffer;
    bool concerned = false;
    for (;;) {
        const ssize_t got = ::read(m_inotify, buffer.data(), buffer.size());
        if (got <= 0) {
            break; // EAGAIN: all read
        }
        const auto end = static_cast<std::size_t>(got);
        for (std::size_t at = 0; at + sizeof(inotify_event) <= end;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const std::size_t next = at + sizeof(inotify_event) + event.len;
            if (next > end) {
                break;
            }
            const char* name = buffer.data() + at + sizeof(inotify_event);
            if (event.mask & IN_Q_OVERFLOW) {
                concerned = true; // events were lost: any of them may have been the file's
            } else if (event.wd == m_fileWatch) {
                concerned = true;
                if (event.mask & IN_IGNORED) {
                    m_fileWatch = -1; // the file has gone from its inode's last name
                }
            } else if (const auto folder = m_folderWatches.find(event.wd);
                       folder != m_folderWatches.end()) {
                if (event.mask & kFolderItself) {
                    concerned = true;
                    if (event.mask & IN_IGNORED) {
                        m_folderWatches.erase(folder);
                    }
                } else if (event.len > 0 &&
                           folder->second.contains(std::string(name, ::strnlen(name, event.len)))) {
                    concerned = true;
                }
            }
            at = next;
        }
    }
    if (concerned) {
        m_quiet->start();
    }
}

void FileWatch::look() {
    if (m_path.empty()) {
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        m_quiet->start();
        return;
    }
    const FileIdentity now = IdentityOf(m_path);
    if (now == m_seen || now.presence == FileIdentity::Presence::Unreadable) {
        return;
    }
    m_seen = now;
    // Another file, or none, may stand where the watches were: watch what is there now.
    removeWatches();
    addWatches();
    if (now.presence == FileIdentity::Presence::Missing) {
        emit removed();
    } else {
        emit changed();
    }
}
