// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Saving over what is there: links, owners, permissions, syncs, kills, and another user looking.
#include "AtomicFileWrite.h"
#include "BmpBuilder.h"
#include "DeferredSyncs.h"
#include "FolderEntries.h"
#include "SmallFileSystem.h"
#include "TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

bool Write(const fs::path& path, const Bytes& bytes, WriteFailure* failure = nullptr,
           const WriteOptions& options = {}) {
    return WriteFileAtomically(path, bytes.data(), bytes.size(), failure, options);
}

// Runs work in a child process as the user nobody; its exit status, or nothing when this process
// cannot switch user (it is not root).
std::optional<int> AsNobody(const std::function<int()>& work) {
    if (::geteuid() != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(100);
        }
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// Runs save in a child process that is killed when the save is about to make its count-th
// sync of data; false when it never got there.
bool KilledAtSync(int count, const std::function<void()>& save) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        int syncs = 0;
        SetSyncObserver([&](const char* what) {
            if (std::string(what) == "data" && ++syncs == count) {
                (void)!::write(ready[1], "s", 1);
                ::pause();
            }
        });
        save();
        ::_exit(0);
    }
    ::close(ready[1]);
    char signal = 0;
    const bool reached = ::read(ready[0], &signal, 1) == 1;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    return reached;
}

// A folder anyone may write in, as a shared folder is.
void OpenToEveryone(const fs::path& folder) {
    fs::permissions(folder, fs::perms::all);
}

TEST(FileWrite, SymbolicLinkIsFollowedAndKept) {
    const TempFolder folder;
    fs::create_directory(folder / "real");
    fs::create_directory(folder / "links");
    const fs::path real = folder.write("real/picture.bmp", Bytes(10, 1));
    fs::create_symlink(real, folder / "links" / "picture.bmp");
    fs::create_symlink("../real/picture.bmp", folder / "links" / "relative.bmp");

    ASSERT_TRUE(Write(folder / "links" / "picture.bmp", Bytes(20, 2)));
    EXPECT_TRUE(fs::is_symlink(folder / "links" / "picture.bmp"));
    EXPECT_EQ(ReadFile(real), Bytes(20, 2));
    ASSERT_TRUE(Write(folder / "links" / "relative.bmp", Bytes(30, 3)));
    EXPECT_TRUE(fs::is_symlink(folder / "links" / "relative.bmp"));
    EXPECT_EQ(ReadFile(real), Bytes(30, 3));
    // Nothing was left in either folder.
    EXPECT_EQ(Entries(folder / "links"), (std::vector<std::string>{"picture.bmp", "relative.bmp"}));
    EXPECT_EQ(Entries(folder / "real"), std::vector<std::string>{"picture.bmp"});
}

TEST(FileWrite, DanglingLinkIsRefused) {
    const TempFolder folder;
    fs::create_symlink(folder / "gone.bmp", folder / "link.bmp");
    WriteFailure failure;
    EXPECT_FALSE(Write(folder / "link.bmp", Bytes(10, 1), &failure));
    EXPECT_EQ(failure.reason, "the symbolic link points to no file");
    EXPECT_TRUE(fs::is_symlink(folder / "link.bmp"));
    EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"link.bmp"});
}

TEST(FileWrite, HardLinksStayOneFile) {
    const TempFolder folder;
    const fs::path first = folder.write("first.bmp", Bytes(10, 1));
    fs::create_hard_link(first, folder / "second.bmp");
    const ino_t inode = Stat(first).st_ino;
    ASSERT_TRUE(Write(first, Bytes(25, 7)));
    EXPECT_EQ(ReadFile(folder / "second.bmp"), Bytes(25, 7));
    EXPECT_EQ(Stat(first).st_ino, inode);
    EXPECT_EQ(Stat(first).st_nlink, 2u);
    EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"first.bmp", "second.bmp"}));
}

TEST(FileWrite, PermissionsAreKeptButNeverSetuidOrSetgid) {
    const TempFolder folder;
    struct Case {
        mode_t before, after;
    };
    for (const Case c : {Case{0600, 0600}, Case{0640, 0640}, Case{04755, 0755}, Case{02750, 0750},
                         Case{06777, 0777}}) {
        const fs::path target = folder.write("p.bmp", Bytes(4, 1));
        ASSERT_EQ(::chmod(target.c_str(), c.before), 0);
        ASSERT_TRUE(Write(target, Bytes(8, 2)));
        EXPECT_EQ(Stat(target).st_mode & 07777, c.after) << std::oct << c.before;
    }
    // A new file has what a new file gets.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(Write(folder / "new.bmp", Bytes(8, 2)));
    EXPECT_EQ(Stat(folder / "new.bmp").st_mode & 07777, 0666 & ~mask);
}

TEST(FileWrite, SyncsTheDataThenTheFolderUnlessNotDurable) {
    const TempFolder folder;
    std::vector<std::string> syncs;
    std::mutex lock;
    SetSyncObserver([&](const char* what) {
        const std::lock_guard guard(lock);
        syncs.emplace_back(what);
    });
    ASSERT_TRUE(Write(folder / "new.bmp", Bytes(8, 1)));
    const std::vector<std::string> durable = {"data", "folder"};
    EXPECT_EQ(syncs, durable);
    syncs.clear();
    ASSERT_TRUE(Write(folder / "new.bmp", Bytes(9, 1)));
    EXPECT_EQ(syncs, durable);
    syncs.clear();
    ASSERT_TRUE(Write(folder / "tile.bmp", Bytes(9, 1), nullptr, {.durable = false}));
    ASSERT_TRUE(Write(folder / "tile.bmp", Bytes(9, 2), nullptr, {.durable = false}));
    EXPECT_TRUE(syncs.empty());
    // Written now and synced later, each file alone and then their folder once.
    DeferredSyncs later;
    for (const char* name : {"a.bmp", "b.bmp", "tile.bmp"}) {
        ASSERT_TRUE(
            Write(folder / name, Bytes(9, 3), nullptr, {.durable = false, .syncLater = &later}));
    }
    EXPECT_TRUE(syncs.empty());
    EXPECT_TRUE(later.syncAll().empty());
    EXPECT_EQ(syncs, (std::vector<std::string>{"data", "data", "data", "folder"}));
    SetSyncObserver(nullptr);
}

// Bytes this process has handed to write calls so far.
std::uint64_t BytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "wchar:") {
            return value;
        }
    }
    return 0;
}

TEST(FileWrite, AReplacementWritesEachByteOnce) {
    const TempFolder folder;
    const Bytes data(4 << 20, 0x5A);
    const fs::path target = folder.write("big.bmp", Bytes(100, 1));
    const std::uint64_t before = BytesWritten();
    ASSERT_TRUE(Write(target, data));
    const std::uint64_t written = BytesWritten() - before;
    EXPECT_GE(written, data.size());
    EXPECT_LT(written, data.size() + data.size() / 2);
}

// A durable write goes out in pieces so that the disk can start early: every byte must still
// land where it belongs, at and around the pieces' edges, new or replacing.
TEST(FileWrite, EveryByteLandsWhereItBelongsWhateverTheSize) {
    const TempFolder folder;
    constexpr std::size_t kPiece = std::size_t{8} << 20;
    for (const std::size_t size :
         {std::size_t{1}, kPiece - 1, kPiece, kPiece + 1, 2 * kPiece + 3}) {
        // A pattern of a prime length, so that no two pieces' bytes line up.
        Bytes pattern(4099);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            pattern[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        }
        Bytes data;
        data.reserve(size + pattern.size());
        while (data.size() < size) {
            data.insert(data.end(), pattern.begin(), pattern.end());
        }
        data.resize(size);
        for (const bool durable : {true, false}) {
            const fs::path target = folder / (std::to_string(size) + ".bmp");
            ASSERT_TRUE(Write(target, data, nullptr, {.durable = durable}));
            ASSERT_TRUE(Write(target, data, nullptr, {.durable = durable})); // and over itself
            EXPECT_TRUE(ReadFile(target) == data) << size << " bytes, durable " << durable;
        }
    }
}

TEST(FileWrite, LongestNamesCanBeReplaced) {
    const TempFolder folder;
    const std::string name = std::string(251, 'n') + ".bmp"; // 255 bytes, the most a name has
    ASSERT_TRUE(Write(folder / name, Bytes(5, 1)));
    WriteFailure failure;
    ASSERT_TRUE(Write(folder / name, Bytes(6, 2), &failure)) << failure.error.message();
    EXPECT_EQ(ReadFile(folder / name), Bytes(6, 2));
}

TEST(FileWrite, WhatIsNotARegularFileIsLeftAlone) {
    const TempFolder folder;
    fs::create_directory(folder / "folder.bmp");
    ASSERT_EQ(::mkfifo((folder / "pipe.bmp").c_str(), 0600), 0);
    WriteFailure failure;
    EXPECT_FALSE(Write(folder / "folder.bmp", Bytes(5, 1), &failure));
    EXPECT_EQ(failure.error, std::errc::is_a_directory);
    EXPECT_FALSE(Write(folder / "pipe.bmp", Bytes(5, 1), &failure)); // and does not hang
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.bmp"));
    EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"folder.bmp", "pipe.bmp"}));
}

// A save killed while its data is written and synced, the long part of any save, leaves the old
// file and nothing else. (Only the instant between naming the complete file and renaming it
// could leave a name.)
TEST(FileWrite, AKilledSaveLeavesNoTemporary) {
    const TempFolder folder;
    const Bytes oldData(8 << 20, 0x11), newData((8 << 20) + 4, 0x22);
    const fs::path target = folder.write("picture.bmp", oldData);
    for (const bool newName : {false, true}) {
        // Killed with every byte written and none synced.
        ASSERT_TRUE(
            KilledAtSync(1, [&] { Write(newName ? folder / "new.bmp" : target, newData); }));
        EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"picture.bmp"});
        EXPECT_EQ(ReadFile(target), oldData);
    }
}

// Killed at random moments, a save leaves a complete file, old or new.
TEST(FileWrite, AKilledSaveLeavesACompleteFile) {
    const TempFolder folder;
    const Bytes oldData(8 << 20, 0x11), newData((8 << 20) + 4, 0x22);
    const fs::path target = folder.write("picture.bmp", oldData);
    std::mt19937 random(12345);
    for (int run = 0; run < 20; ++run) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;) {
                Write(target, run % 2 == 0 ? newData : oldData);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const Bytes now = ReadFile(target);
        EXPECT_TRUE(now == oldData || now == newData) << run << ": " << now.size() << " bytes";
    }
}

// Another local user who watches the folder of a private picture while it is saved never gets
// to read any of it.
TEST(FileWrite, APrivatePictureStaysPrivateWhileItIsSaved) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to watch as the user nobody";
    }
    const TempFolder folder;
    OpenToEveryone(folder.path());
    const fs::path target = folder.write("private.bmp", Bytes(8 << 20, 0x33));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const pid_t watcher = ::fork();
    if (watcher == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(100);
        }
        int opened = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < until && opened == 0) {
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(folder.path(), error)) {
                const int fd = ::open(entry.path().c_str(), O_RDONLY);
                if (fd >= 0) {
                    ++opened;
                    ::close(fd);
                }
            }
        }
        ::_exit(opened == 0 ? 0 : 1);
    }
    const Bytes data(8 << 20, 0x44);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(Write(target, data));
    }
    int status = 0;
    ::waitpid(watcher, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the watcher read a file";
    EXPECT_EQ(Stat(target).st_mode & 0777, 0600u);
}

// Neither when the write looks at the name first nor when it looks only at a taken one.
TEST(FileWrite, AReadOnlyFileIsNeverReplaced) {
    for (const bool checksNameFirst : {true, false}) {
        const TempFolder folder;
        OpenToEveryone(folder.path());
        const fs::path target = folder.write("read-only.bmp", Bytes(10, 1));
        ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        const auto attempt = [&] {
            WriteFailure failure;
            const bool written =
                Write(target, Bytes(20, 2), &failure, {.checksNameFirst = checksNameFirst});
            return written ? 1 : failure.error == std::errc::permission_denied ? 0 : 2;
        };
        std::optional<int> result;
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
            result = AsNobody(attempt);
        } else {
            result = attempt();
        }
        EXPECT_EQ(result, 0) << checksNameFirst;
        EXPECT_EQ(ReadFile(target), Bytes(10, 1));
        EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"read-only.bmp"});
    }
}

TEST(FileWrite, OwnerAndGroupAreKept) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to make files of another user";
    }
    const TempFolder folder;
    OpenToEveryone(folder.path());
    // Root can give the new file the old owner: it is replaced whole.
    const fs::path theirs = folder.write("theirs.bmp", Bytes(10, 1));
    ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(Write(theirs, Bytes(20, 2)));
    EXPECT_EQ(Stat(theirs).st_uid, kNobody);
    EXPECT_EQ(Stat(theirs).st_gid, kNobody);
    EXPECT_EQ(ReadFile(theirs), Bytes(20, 2));
    // Nobody cannot give a new file root's ownership: root's shared file is written in place.
    const fs::path shared = folder.write("shared.bmp", Bytes(10, 1));
    ASSERT_EQ(::chmod(shared.c_str(), 0666), 0);
    const ino_t inode = Stat(shared).st_ino;
    EXPECT_EQ(AsNobody([&] { return Write(shared, Bytes(30, 3)) ? 0 : 1; }), 0);
    EXPECT_EQ(Stat(shared).st_uid, 0u);
    EXPECT_EQ(Stat(shared).st_ino, inode);
    EXPECT_EQ(ReadFile(shared), Bytes(30, 3));
    EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"shared.bmp", "theirs.bmp"}));
}

} // namespace

namespace {

// A file with a second link, so that a save must write it in place.
fs::path TwiceLinked(const TempFolder& folder, const std::string& name, const Bytes& bytes) {
    const fs::path first = folder.write(name, bytes);
    fs::create_hard_link(first, folder / ("other-" + name));
    return first;
}

} // namespace

// A file written in place on a disk that has room for the new picture's temporary but not for
// the file to grow as well is left exactly as it was, with nothing beside it, and the message
// says so.
TEST(FileWrite, AnInPlaceSaveThatDoesNotFitLeavesTheFileAsItWas) {
    const TempFolder folder;
    const Bytes oldData(300 << 10, 0x11), newData(600 << 10, 0x22);
    const std::optional<std::string> report = OnSmallFileSystem(folder.path(), 1 << 20, [&] {
        const fs::path target = TwiceLinked(folder, "picture.bmp", oldData);
        WriteFailure failure;
        if (Write(target, newData, &failure)) {
            return std::string("written");
        }
        std::string text = failure.describe();
        if (ReadFile(target) != oldData || ReadFile(folder / "other-picture.bmp") != oldData) {
            text += "; the file changed";
        }
        for (const std::string& name : Temporaries(folder.path())) {
            text += "; left " + name;
        }
        return text;
    });
    if (!report) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_EQ(*report, "there is not enough room for the new picture (No space left on device); "
                       "the file is unchanged");
}

// Killed in the middle of a copy in place, a save leaves the file torn but the whole new picture
// beside it, under a name that says whose it is.
TEST(FileWrite, AKilledInPlaceCopyLeavesTheNewPictureBesideTheFile) {
    const TempFolder folder;
    const Bytes oldData(1 << 20, 0x11), newData((1 << 20) + 4, 0x22);
    const fs::path target = TwiceLinked(folder, "picture.bmp", oldData);
    // The temporary's data is synced, then its folder, then the copy over the file: killed
    // before that last sync.
    ASSERT_TRUE(KilledAtSync(2, [&] { Write(target, newData); }));
    const std::vector<std::string> kept = Temporaries(folder.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].starts_with(".picture.bmp.tavrio-")) << kept[0];
    EXPECT_TRUE(ReadFile(folder / kept[0]) == newData);
}

// A name the program chose (a tile's) is never written through: whatever another user left
// there is replaced, or left alone when it cannot be, and the file it led to stays as it was.
TEST(FileWrite, AProgramsNameIsNeverWrittenThrough) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& name, const fs::path& victim)> plant;
        bool written;
    };
    const std::vector<Case> cases = {
        {"a symbolic link", [](auto& name, auto& victim) { fs::create_symlink(victim, name); },
         true},
        {"a dangling link", [](auto& name, auto&) { fs::create_symlink("nowhere.bmp", name); },
         true},
        {"a hard link", [](auto& name, auto& victim) { fs::create_hard_link(victim, name); }, true},
        {"an older tile", [](auto& name, auto&) { std::ofstream(name) << "old"; }, true},
        {"a FIFO", [](auto& name, auto&) { ::mkfifo(name.c_str(), 0666); }, false},
        {"a folder", [](auto& name, auto&) { fs::create_directory(name); }, false},
    };
    const Bytes victimData(100, 0x11), tile(200, 0x22);
    for (const Case& c : cases) {
        const TempFolder folder;
        const fs::path victim = folder.write("victim.bmp", victimData);
        const fs::path name = folder / "[splitted]Y1X1.bmp";
        c.plant(name, victim);
        WriteFailure failure;
        EXPECT_EQ(Write(name, tile, &failure, {.durable = false, .replaceNameOnly = true}),
                  c.written)
            << c.what;
        EXPECT_TRUE(ReadFile(victim) == victimData) << c.what;
        EXPECT_EQ(Stat(victim).st_nlink, 1u) << c.what;
        if (c.written) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name))) << c.what;
            EXPECT_TRUE(ReadFile(name) == tile) << c.what;
        } else {
            EXPECT_EQ(failure.describe(), "not a regular file") << c.what;
        }
        EXPECT_EQ(Temporaries(folder.path()), std::vector<std::string>{}) << c.what;
    }
}

namespace {

// Everything in a folder, as text: each entry's kind, permission bits, owner, links and content
// or target, so that two folders can be compared whole.
std::string Snapshot(const fs::path& folder) {
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const struct stat st = Stat(entry.path());
        std::string line = entry.path().lexically_relative(folder).string() + " mode " +
                           std::to_string(st.st_mode) + " owner " + std::to_string(st.st_uid) +
                           ":" + std::to_string(st.st_gid) + " links " +
                           std::to_string(st.st_nlink);
        if (S_ISLNK(st.st_mode)) {
            line += " -> " + fs::read_symlink(entry.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            const Bytes bytes = ReadFile(entry.path());
            line += " holds " + std::string(bytes.begin(), bytes.end());
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace

// A write that looks only at a name still taken when its data is complete (a batch's) leaves
// every folder as the write that looks first leaves it, and fails where that one fails.
TEST(FileWrite, LookingAtTheNameLastDoesWhatLookingFirstDoes) {
    const auto file = [](const fs::path& path, const char* text, mode_t mode) {
        std::ofstream(path) << text;
        ::chmod(path.c_str(), mode);
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> setUp;
        fs::path target = "picture.bmp";
    };
    const std::vector<Case> cases = {
        {.what = "a new name", .setUp = [](auto&) {}},
        {.what = "a file",
         .setUp = [&](auto& folder) { file(folder / "picture.bmp", "old", 0644); }},
        {.what = "a private file",
         .setUp = [&](auto& folder) { file(folder / "picture.bmp", "old", 0600); }},
        {.what = "a setuid file",
         .setUp = [&](auto& folder) { file(folder / "picture.bmp", "old", 04755); }},
        {.what = "another user's file",
         .setUp =
             [&](auto& folder) {
                 file(folder / "picture.bmp", "old", 0644);
                 (void)!::chown((folder / "picture.bmp").c_str(), kNobody, kNobody);
             }},
        {.what = "a file with two links",
         .setUp =
             [&](auto& folder) {
                 file(folder / "picture.bmp", "old", 0640);
                 fs::create_hard_link(folder / "picture.bmp", folder / "second.bmp");
             }},
        {.what = "a link beside its file",
         .setUp =
             [&](auto& folder) {
                 file(folder / "real.bmp", "old", 0644);
                 fs::create_symlink("real.bmp", folder / "picture.bmp");
             }},
        {.what = "a link into another folder",
         .setUp =
             [&](auto& folder) {
                 fs::create_directories(folder / "real");
                 fs::create_directories(folder / "links");
                 file(folder / "real" / "picture.bmp", "old", 0640);
                 fs::create_symlink("../real/picture.bmp", folder / "links" / "picture.bmp");
             },
         .target = "links/picture.bmp"},
        {.what = "a dangling link",
         .setUp = [](auto& folder) { fs::create_symlink("gone.bmp", folder / "picture.bmp"); }},
        {.what = "a folder",
         .setUp = [](auto& folder) { fs::create_directory(folder / "picture.bmp"); }},
        {.what = "a FIFO",
         .setUp = [](auto& folder) { ::mkfifo((folder / "picture.bmp").c_str(), 0600); }},
        {.what = "a missing folder", .setUp = [](auto&) {}, .target = "missing/picture.bmp"},
        {.what = "the longest name",
         .setUp =
             [&](auto& folder) { file(folder / (std::string(251, 'n') + ".bmp"), "old", 0644); },
         .target = std::string(251, 'n') + ".bmp"},
    };
    const Bytes data = {'n', 'e', 'w'};
    for (const Case& c : cases) {
        const TempFolder first, last;
        c.setUp(first.path());
        c.setUp(last.path());
        WriteFailure firstFailure, lastFailure;
        const bool firstWritten = Write(first / c.target, data, &firstFailure);
        const bool lastWritten =
            Write(last / c.target, data, &lastFailure, {.checksNameFirst = false});
        EXPECT_EQ(lastWritten, firstWritten) << c.what;
        EXPECT_EQ(lastFailure.error, firstFailure.error) << c.what;
        EXPECT_EQ(lastFailure.describe(), firstFailure.describe()) << c.what;
        EXPECT_EQ(Snapshot(last.path()), Snapshot(first.path())) << c.what;
    }
}

// Looking only at the end, a write replaces a file that took the name while it ran, as it would
// have replaced one that stood there at the start (where looking first leaves it alone).
TEST(FileWrite, LookingLastReplacesAFileThatCameMeanwhile) {
    const TempFolder folder;
    for (const bool checksNameFirst : {true, false}) {
        const fs::path target = folder / (checksNameFirst ? "first.bmp" : "last.bmp");
        SetSyncObserver([&](const char* what) {
            if (std::string(what) == "data" && !fs::exists(target)) {
                folder.write(target.filename(), Bytes{'o', 't', 'h', 'e', 'r'});
            }
        });
        WriteFailure failure;
        const bool written =
            Write(target, Bytes(10, 1), &failure, {.checksNameFirst = checksNameFirst});
        SetSyncObserver(nullptr);
        EXPECT_EQ(written, !checksNameFirst);
        const Bytes other = {'o', 't', 'h', 'e', 'r'};
        EXPECT_EQ(ReadFile(target), checksNameFirst ? other : Bytes(10, 1));
    }
    EXPECT_EQ(Temporaries(folder.path()), std::vector<std::string>{});
}
