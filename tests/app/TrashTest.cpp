// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AppFixture.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "SmallFileSystem.h"
#include "TrashFile.h"

#include <QAction>
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
    std::string heading, path, date;
    std::getline(lines, heading);
    std::getline(lines, path);
    std::getline(lines, date);
    EXPECT_EQ(heading, "[Trash Info]");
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

TEST(TrashFile, TheFileGoesIntoTheHomeTrashWithItsInfoAndASecondOfTheNameBesideIt) {
    const TempFolder folder;
    const DataHome home(folder / "data");
    const Bytes first = MarkedPicture(4, 3);
    const Bytes second = MarkedPicture(5, 3);
    for (const Bytes& bytes : {first, second}) {
        const fs::path file = folder.write("a b%.bmp", bytes);
        std::string failure;
        ASSERT_TRUE(MoveToTrash(file, failure)) << failure;
        EXPECT_FALSE(fs::exists(file));
    }
    const fs::path trash = folder / "data" / "Trash";
    EXPECT_EQ(ReadFile(trash / "files" / "a b%.bmp"), first);
    EXPECT_EQ(ReadFile(trash / "files" / "a b% 2.bmp"), second);
    for (const char* name : {"a b%.bmp.trashinfo", "a b% 2.bmp.trashinfo"}) {
        ExpectInfoOf(trash / "info" / name, folder / "a b%.bmp");
    }
    EXPECT_NE(TextOf(trash / "info" / "a b%.bmp.trashinfo").find("a%20b%25.bmp"),
              std::string::npos);
}

TEST(TrashFile, WithoutAUsableTrashTheFileStaysAndTheFailureSaysWhy) {
    const TempFolder folder;
    const fs::path notAFolder = folder.write("data", Bytes{1});
    const DataHome home(notAFolder);
    const Bytes bytes = MarkedPicture(4, 3);
    const fs::path file = folder.write("a.bmp", bytes);
    std::string failure;
    EXPECT_FALSE(MoveToTrash(file, failure));
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(ReadFile(file), bytes);
}

// A file on another file system than the home trash goes to its own file system's top.
TEST(TrashFile, AFileOnAnotherFileSystemGoesToTheTrashAtItsTop) {
    const TempFolder folder;
    fs::create_directory(folder / "mount");
    const DataHome home(folder / "data");
    const std::optional<std::string> said =
        OnSmallFileSystem(folder / "mount", 1 << 20, [&]() -> std::string {
            const Bytes bytes = MarkedPicture(4, 3);
            const fs::path file = folder.write("mount/a.bmp", bytes);
            std::string failure;
            if (!MoveToTrash(file, failure)) {
                return "not moved: " + failure;
            }
            const fs::path trash = folder / "mount" / (".Trash-" + std::to_string(::getuid()));
            if (fs::exists(file) || ReadFile(trash / "files" / "a.bmp") != bytes) {
                return "not in " + trash.string();
            }
            if (fs::exists(folder / "data" / "Trash" / "files" / "a.bmp")) {
                return "in the home trash";
            }
            ExpectInfoOf(trash / "info" / "a.bmp.trashinfo", file);
            return ::testing::Test::HasFailure() ? "its info is wrong" : "moved";
        });
    if (!said) {
        GTEST_SKIP() << "this machine mounts no file system for a test";
    }
    EXPECT_EQ(*said, "moved");
}

using Trash = AppFixture;

TEST_F(Trash, TheAnsweredFileGoesToTheTrashAndTheNextPictureShows) {
    const Bytes doomed = MarkedPicture(4, 3);
    writeBmp("a.bmp", MarkedPicture(3, 3));
    const fs::path file = writeBmp("b.bmp", doomed);
    writeBmp("c.bmp", MarkedPicture(6, 2));
    ASSERT_TRUE(start({file.wstring()}));
    const QImage shown = grabView();
    // Cancel: the file stays.
    run(Command::MoveToTrash);
    ASSERT_EQ(m_seam.trashAsked, std::vector<std::wstring>{L"Move b.bmp to the trash?"});
    EXPECT_TRUE(fs::exists(file));
    // Move to Trash: c.bmp is what Next would show.
    m_seam.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadFile(m_folder / "data" / "Trash" / "files" / "b.bmp"), doomed);
    EXPECT_TRUE(fs::exists(m_folder / "data" / "Trash" / "info" / "b.bmp.trashinfo"));
    EXPECT_EQ(document().name().toStdWString(), L"c.bmp");
    const QImage after = grabView();
    EXPECT_NE(after, shown);
    document().open(m_folder / "c.bmp", "c.bmp");
    EXPECT_EQ(grabView(), after);
    EXPECT_TRUE(m_seam.messages.empty());
}

// Next has gone on to a file it could not open: after the trash comes the one past that.
TEST_F(Trash, AfterARefusedFileNextGoesOnFromTheBrowsePosition) {
    struct Case {
        bool listed; // the files given on the command line, else the folder's
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        const fs::path a = writeBmp("a.bmp", MarkedPicture(4, 3));
        const fs::path b = writeBmp("b.bmp", Bytes{'B', 'M', 0, 0});
        const fs::path d = writeBmp("d.bmp", MarkedPicture(6, 2));
        writeBmp("c.bmp", MarkedPicture(5, 3)); // not on the command line
        ASSERT_TRUE(c.listed ? start({a.wstring(), b.wstring(), d.wstring()})
                             : start({a.wstring()}));
        run(Command::NextFile);
        ASSERT_NE(notice(), L"");
        m_seam.trashAnswers = {true};
        run(Command::MoveToTrash);
        EXPECT_FALSE(fs::exists(a));
        EXPECT_EQ(document().name().toStdWString(), c.listed ? L"d.bmp" : L"c.bmp");
        EXPECT_EQ(notice(), L"");
        stop();
    }
}

TEST_F(Trash, TheLastFileGoneLeavesTheEmptyWindow) {
    const fs::path file = writeBmp("only.bmp", MarkedPicture(4, 3));
    ASSERT_TRUE(start({file.wstring()}));
    const QImage before = grabView();
    m_seam.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(document().hasImage());
    EXPECT_EQ(windowTitle(), L"Untitled - Tavrio");
    EXPECT_FALSE(mainWindow().action(Command::MoveToTrash)->isEnabled());
    EXPECT_FALSE(mainWindow().action(Command::FlipX)->isEnabled());
    EXPECT_NE(grabView(), before); // the picture is no longer painted
}

TEST_F(Trash, AnEditedPictureIsOfferedForSavingFirst) {
    const fs::path file = writeBmp("a.bmp", MarkedPicture(4, 3));
    ASSERT_TRUE(start({file.wstring()}));
    run(Command::FlipX);
    m_seam.saveChangesAnswers = {QMessageBox::Cancel};
    m_seam.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_EQ(m_seam.saveChangesAsked, std::vector<std::wstring>{L"Save the changes to a.bmp?"});
    EXPECT_TRUE(m_seam.trashAsked.empty());
    EXPECT_TRUE(fs::exists(file));
    m_seam.saveChangesAnswers = {QMessageBox::Discard};
    run(Command::MoveToTrash);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Trash, WhereNoTrashTakesTheFileItStaysAndTheWindowSaysSo) {
    const DataHome unusable(writeBmp("data-file", Bytes{1}));
    const Bytes bytes = MarkedPicture(4, 3);
    const fs::path file = writeBmp("a.bmp", bytes);
    writeBmp("b.bmp", MarkedPicture(5, 3));
    ASSERT_TRUE(start({file.wstring()}));
    m_seam.trashAnswers = {true};
    run(Command::MoveToTrash);
    EXPECT_EQ(ReadFile(file), bytes);
    EXPECT_EQ(document().name().toStdWString(), L"a.bmp");
    ASSERT_EQ(m_seam.messages.size(), 1u);
    EXPECT_EQ(m_seam.messages[0].text,
              L"a.bmp could not be moved to the trash; it stays where it is.");
    EXPECT_FALSE(m_seam.messages[0].informative.empty());
}

} // namespace
