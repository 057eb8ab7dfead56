// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Sending a file to the desktop's trash, on real files and file systems.
#include "TrashFile.h"

#include "BmpFixtures.h"
#include "DataHome.h"
#include "FailingSystemCalls.h"
#include "SmallFileSystem.h"
#include "TempFolder.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, so the checks on its content fail rather than
// this function.
std::string TextOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The .trashinfo's lines: its heading, the original path (decoded) and a deletion date of the
// form 2024-05-01T13:45:10.
void ExpectInfoOf(const fs::path& info, const fs::path& original) {
    std::istringstream lines(TextOf(info));
    // A line that is missing leaves its string empty, and the check on it below fails.
    std::string heading, path, date;
    std::getline(lines, heading);
    std::getline(lines, path);
    std::getline(lines, date);
    EXPECT_EQ(heading, "[Trash Info]");
    // rfind from position 0 tests the start only. This must be an ASSERT: substr(5) below throws
    // on a text shorter than five characters. It leaves this function alone, and the calling test
    // goes on.
    ASSERT_EQ(path.rfind("Path=", 0), 0u) << path;
    EXPECT_EQ(path.find(' '), std::string::npos) << path; // encoded
    EXPECT_EQ(
        QByteArray::fromPercentEncoding(QByteArray::fromStdString(path.substr(5))).toStdString(),
        original.string());
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                    .match(QString::fromStdString(date))
                    .hasMatch())
        << date;
}

// The name has a blank and a percent sign, and both must be encoded in the info: the percent sign
// is itself the mark of an encoded byte. The same path is trashed twice, the second time with a
// new file.
TEST(TrashFile, TheFileGoesIntoTheHomeTrashWithItsInfoAndASecondOfTheNameBesideIt) {
    const TempFolder folder;
    const DataHome home(folder / "data");
    // Different widths, so the two files' bytes differ and a mix-up of the two in the trash would
    // show.
    const Bytes first = CoordinateFile(4, 3);
    const Bytes second = CoordinateFile(5, 3);
    for (const Bytes& bytes : {first, second}) {
        const fs::path file = folder.write("a b%.bmp", bytes);
        std::string failure;
        ASSERT_EQ(MoveToTrash(file, failure), TrashOutcome::Moved) << failure;
        EXPECT_FALSE(fs::exists(file));
    }
    const fs::path trash = folder / "data" / "Trash";
    EXPECT_EQ(ReadFile(trash / "files" / "a b%.bmp"), first);
    // The number goes before the extension, so the trashed file still ends in .bmp.
    EXPECT_EQ(ReadFile(trash / "files" / "a b% 2.bmp"), second);
    for (const char* name : {"a b%.bmp.trashinfo", "a b% 2.bmp.trashinfo"}) {
        // Both infos name the one original path. The number belongs to the name in the trash and
        // must not get into the path to restore to.
        ExpectInfoOf(trash / "info" / name, folder / "a b%.bmp");
    }
    // ExpectInfoOf compares the path after decoding; this looks at the encoded form itself, blank
    // as %20 and percent sign as %25.
    EXPECT_NE(TextOf(trash / "info" / "a b%.bmp.trashinfo").find("a%20b%25.bmp"),
              std::string::npos);
}

// A name in files/ without its .trashinfo (file managers leave such) is as taken as one in info/
// without its file: neither is replaced, and the file takes the next free number. So it is
// where the kernel renames without replacing, where it lacks that (ENOSYS) or the file system
// does (EINVAL) and a link is made instead; where the file system links no file either, the file
// stays where it is.
TEST(TrashFile, ANameTakenInTheTrashIsNeverReplaced) {
    const Bytes precious = {'p', 'r', 'e', 'c', 'i', 'o', 'u', 's', '\n'};
    const Bytes orphanInfo = {'[', 'T', 'r', 'a', 's', 'h', ' ', 'I', 'n', 'f', 'o', ']', '\n'};
    const struct {
        const char* kernel;
        // The system calls that are made to fail while the file is trashed, each with its error.
        // None in the first case, so the kernel's own answer counts there.
        std::vector<FailingCall> failing;
        bool moved;
    } cases[] = {
        {.kernel = "renaming without replacing", .failing = {}, .moved = true},
        {.kernel = "without renameat2",
         .failing = {{.number = SYS_renameat2, .error = ENOSYS}},
         .moved = true},
        {.kernel = "on a file system that cannot rename without replacing",
         .failing = {{.number = SYS_renameat2, .error = EINVAL}},
         .moved = true},
        {.kernel = "on a file system that neither renames without replacing nor links",
         .failing = {{.number = SYS_renameat2, .error = EINVAL},
                     {.number = SYS_linkat, .error = EPERM}},
         .moved = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kernel);
        const TempFolder folder;
        const DataHome home(folder / "data");
        const fs::path trash = folder / "data" / "Trash";
        fs::create_directories(trash / "files");
        fs::create_directories(trash / "info");
        // "a.bmp" is taken in files/ alone and "a 2.bmp" in info/ alone, so a search that looked
        // at one of the two folders would settle on a name already in use. The first name free in
        // both is "a 3.bmp".
        folder.write("data/Trash/files/a.bmp", precious);
        folder.write("data/Trash/info/a 2.bmp.trashinfo", orphanInfo);
        const Bytes bytes = CoordinateFile(4, 3);
        const fs::path file = folder.write("a.bmp", bytes);
        // Only the move runs under the failing calls. Its outcome comes back as text, with the
        // reason where it failed, and the folders are looked at afterwards.
        const std::optional<std::string> said = WithFailingSystemCalls(c.failing, [&] {
            std::string failure;
            const TrashOutcome outcome = MoveToTrash(file, failure);
            return outcome == TrashOutcome::Moved ? std::string("moved") : "not moved: " + failure;
        });
        if (!said) {
            // Skipping returns from the whole test, the remaining cases included.
            GTEST_SKIP() << "this machine filters no system calls for a test";
        }
        EXPECT_EQ(ReadFile(trash / "files" / "a.bmp"), precious);
        EXPECT_EQ(ReadFile(trash / "info" / "a 2.bmp.trashinfo"), orphanInfo);
        // Trying the taken names must leave nothing behind: the lone file gains no info, and the
        // lone info below gains no file, or either would pass for a pair it is not.
        EXPECT_FALSE(fs::exists(trash / "info" / "a.bmp.trashinfo"));
        EXPECT_FALSE(fs::exists(trash / "files" / "a 2.bmp"));
        if (c.moved) {
            EXPECT_EQ(*said, "moved");
            EXPECT_FALSE(fs::exists(file));
            EXPECT_EQ(ReadFile(trash / "files" / "a 3.bmp"), bytes);
            ExpectInfoOf(trash / "info" / "a 3.bmp.trashinfo", file);
        } else {
            EXPECT_EQ(said->rfind("not moved: ", 0), 0u) << *said;
            // Longer than the prefix alone, so some reason was given.
            EXPECT_GT(said->size(), std::string("not moved: ").size());
            EXPECT_EQ(ReadFile(file), bytes);
            EXPECT_FALSE(fs::exists(trash / "files" / "a 3.bmp"));
            // An info without its file would stand for something the trash does not hold, so a
            // failed move must take it back.
            EXPECT_FALSE(fs::exists(trash / "info" / "a 3.bmp.trashinfo"));
        }
    }
}

TEST(TrashFile, AFileThatHasGoneIsToldApart) {
    const TempFolder folder;
    const DataHome home(folder / "data");
    std::string failure;
    EXPECT_EQ(MoveToTrash(folder / "gone.bmp", failure), TrashOutcome::Gone);
    // The trash may not have been made at all. That is asked first, since is_empty throws on a
    // path that does not exist.
    EXPECT_TRUE(!fs::exists(folder / "data" / "Trash" / "info") ||
                fs::is_empty(folder / "data" / "Trash" / "info"));
}

TEST(TrashFile, WithoutAUsableTrashTheFileStaysAndTheFailureSaysWhy) {
    const TempFolder folder;
    // A plain file stands where the data folder should be, so no trash can be made beneath it.
    // This holds for root as well, whom missing permissions would not stop.
    const fs::path notAFolder = folder.write("data", Bytes{1});
    const DataHome home(notAFolder);
    const Bytes bytes = CoordinateFile(4, 3);
    const fs::path file = folder.write("a.bmp", bytes);
    std::string failure;
    EXPECT_EQ(MoveToTrash(file, failure), TrashOutcome::Failed);
    EXPECT_FALSE(failure.empty());
    // The file must still be there whole, not only by name: a failed move may not cost the
    // picture.
    EXPECT_EQ(ReadFile(file), bytes);
}

// A file on another file system than the home trash goes to its own file system's top.
TEST(TrashFile, AFileOnAnotherFileSystemGoesToTheTrashAtItsTop) {
    const TempFolder folder;
    fs::create_directory(folder / "mount");
    // The home trash lies outside the mount, so reaching it from there would mean copying between
    // file systems; a rename cannot cross them.
    const DataHome home(folder / "data");
    const std::optional<std::string> said =
        OnSmallFileSystem(folder / "mount", 1 << 20, [&]() -> std::string {
            // The checks are made in here, where the small file system is mounted, and each
            // failure is told by a text of its own.
            const Bytes bytes = CoordinateFile(4, 3);
            const fs::path file = folder.write("mount/a.bmp", bytes);
            std::string failure;
            if (MoveToTrash(file, failure) != TrashOutcome::Moved) {
                return "not moved: " + failure;
            }
            // The user's number is part of the name: user 1000 gets .Trash-1000.
            const fs::path trash = folder / "mount" / (".Trash-" + std::to_string(::getuid()));
            if (fs::exists(file) || ReadFile(trash / "files" / "a.bmp") != bytes) {
                return "not in " + trash.string();
            }
            if (fs::exists(folder / "data" / "Trash" / "files" / "a.bmp")) {
                return "in the home trash";
            }
            ExpectInfoOf(trash / "info" / "a.bmp.trashinfo", file);
            // ExpectInfoOf returns nothing; what it finds wrong is recorded with the running test,
            // and is read from there to go into the answer.
            return ::testing::Test::HasFailure() ? "its info is wrong" : "moved";
        });
    if (!said) {
        GTEST_SKIP() << "this machine mounts no file system for a test";
    }
    EXPECT_EQ(*said, "moved");
}

} // namespace
