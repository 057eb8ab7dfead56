// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Names in any language: opening, saving, splitting and starting up with them, in the C locale
// and in a UTF-8 one; a name that is not UTF-8 on the command line; and a fault in a handler that
// must not end the program.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "FileSizeLimit.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "ProcessRun.h"
#include "WideText.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::wstring kDescription = L"[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]";

struct Name {
    const char* script;
    std::string folder; // UTF-8 bytes
    std::string file;
};

const Name kNames[] = {
    {.script = "Latin", .folder = "", .file = "spaced name \xC3\xA9.bmp"},
    {.script = "German folder", .folder = "Bilder-\xC3\xA4", .file = "caf\xC3\xA9.bmp"},
    {.script = "Cyrillic",
     .folder = "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB8",
     .file = "\xD1\x84\xD0\xBE\xD1\x82\xD0\xBE.bmp"},
    {.script = "CJK", .folder = "\xE5\x86\x99\xE7\x9C\x9F", .file = "\xE5\xA4\x8F.bmp"},
    {.script = "emoji", .folder = "\xF0\x9F\x93\xB7 pics", .file = "\xF0\x9F\x8C\x85 sunrise.bmp"},
};

// A path as Qt's dialogs hand it over: decoded from UTF-8.
std::wstring AsDialogGivesIt(const fs::path& path) {
    return QString::fromUtf8(path.native()).toStdWString();
}

class Names : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    Names() { std::setlocale(LC_ALL, GetParam()); }
    ~Names() override { std::setlocale(LC_ALL, "C"); }

    // Answers the split dialog with N = 2 and the folder chooser's answer.
    void SplitInto(const fs::path& folder) {
        m_prompts.folderAnswers = {AsDialogGivesIt(folder)};
        WhenModalShows([](QWidget* modal) {
            for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                if (button->text() != "OK" && button->text() != "Cancel") {
                    button->click();
                }
            }
            QTest::keyClick(modal->findChild<QLineEdit*>(), Qt::Key_Return);
        });
        run(Command::Split);
    }
};

TEST_P(Names, OpenSaveAndSplitWithNamesInAnyScript) {
    ASSERT_TRUE(start());
    for (const Name& name : kNames) {
        const fs::path folder = m_folder / name.folder;
        fs::create_directories(folder);
        const fs::path file = folder / name.file;
        m_folder.write(file, Picture3x2());
        m_prompts.fileAnswers = {AsDialogGivesIt(file)};
        run(Command::Open);
        ASSERT_TRUE(document().hasImage()) << name.script;
        EXPECT_EQ(windowTitle(), WideFromBytes(name.file) + kDescription + L" - Tavrio")
            << name.script;
        run(Command::FlipX);

        const fs::path saved = folder / ("s\xC3\xA4ve " + name.file);
        m_prompts.fileAnswers = {AsDialogGivesIt(saved)};
        run(Command::SaveBitmap);
        EXPECT_EQ(ReadFile(saved), BlockBytes(document().image())) << name.script;

        const fs::path tiles = folder / "Kacheln-\xC3\xBC";
        fs::create_directories(tiles);
        SplitInto(tiles);
        EXPECT_TRUE(fs::exists(tiles / "[splitted]Y2X2.bmp")) << name.script;
        EXPECT_TRUE(m_prompts.messages.empty())
            << name.script << ": " << BytesFromWide(m_prompts.messages.front().text);
        m_prompts.messages.clear();
    }
}

TEST_P(Names, StartUpOpensANamedFileAndARelativeOneFromAFolderOfAnyName) {
    for (const Name& name : kNames) {
        const fs::path folder = m_folder / ("start " + name.folder);
        fs::create_directories(folder);
        const fs::path file = m_folder.write(folder / name.file, Picture3x2());
        ASSERT_TRUE(start({WideFromPath(file)}));
        EXPECT_TRUE(document().hasImage()) << name.script;
        stop();

        fs::current_path(folder);
        ASSERT_TRUE(start({WideFromBytes(name.file)}));
        EXPECT_TRUE(document().hasImage()) << name.script;
        EXPECT_TRUE(m_prompts.messages.empty()) << name.script;
        // The recent list holds the whole path.
        EXPECT_EQ(recentFiles().front(), WideFromPath(file)) << name.script;
        stop();
        fs::current_path(m_folder.path());
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Names, ::testing::Values("C", "C.UTF-8"), [](const auto& info) {
    return std::string(info.param[0] == 'C' && info.param[1] == '.' ? "Utf8" : "C");
});

using NotUtf8 = AppFixture;

// A Latin-1 name from an old disk: its bytes go from the command line to the file untouched, and
// the title shows what can be shown of it.
TEST_F(NotUtf8, NameFromTheCommandLineIsOpenedAsItsBytes) {
    const fs::path file = m_folder.write("caf\xE9.bmp", Picture3x2());
    ASSERT_TRUE(start({WideFromPath(file)}));
    ASSERT_TRUE(document().hasImage());
    EXPECT_EQ(windowTitle(), L"caf\uFFFD.bmp" + kDescription + L" - Tavrio");
}

// The whole program, from a folder whose name is not ASCII (as under such an install prefix),
// with the file named on its command line in bytes that are not UTF-8.
TEST_F(NotUtf8, ProgramStartsFromAnyFolderWithAnyNameOnItsCommandLine) {
    const fs::path prefix = m_folder / "Programme-\xC3\xB6";
    fs::create_directories(prefix);
    const fs::path program = prefix / "tavrio";
    fs::copy_file(TAVRIO_OPEN_CHECK_PATH, program);
    const fs::path latin1 = m_folder.write("caf\xE9.bmp", Picture3x2());
    const fs::path utf8 = m_folder.write("Bilder-\xC3\xA4.bmp", Picture3x2());
    for (const std::vector<std::string>& locale :
         {std::vector<std::string>{}, {"LANG=C.UTF-8"}, {"LC_ALL=C.UTF-8"}, {"LC_ALL=C"}}) {
        const std::vector<std::string> environment = [&] {
            std::vector<std::string> e = locale;
            e.push_back("QT_QPA_PLATFORM=offscreen");
            e.push_back("XDG_CONFIG_HOME=" + (m_folder / "config").string());
            return e;
        }();
        const std::string shown = locale.empty() ? "no locale" : locale.front();
        const ProcessRun first =
            RunProgram(program, {latin1.string()}, environment, m_folder / "out");
        EXPECT_EQ(first.status, 0) << shown;
        EXPECT_EQ(first.out, "caf\xEF\xBF\xBD.bmp" + BytesFromWide(kDescription) + " - Tavrio\n" +
                                 prefix.string() + "\n")
            << shown;
        const ProcessRun second =
            RunProgram(program, {utf8.string()}, environment, m_folder / "out");
        EXPECT_EQ(second.status, 0) << shown;
        EXPECT_EQ(second.out.substr(0, second.out.find('\n')),
                  "Bilder-\xC3\xA4.bmp" + BytesFromWide(kDescription) + " - Tavrio")
            << shown;
    }
}

using Faults = AppFixture;

// A file-size limit makes Save fail like a full disk: a message, and the program goes on to quit
// normally, instead of being killed with the edits.
TEST_F(Faults, FileSizeLimitIsAFailedSaveNotAKill) {
    const fs::path picture = m_folder.write("big.bmp", MarkedPicture(64, 64));
    const std::vector<std::string> environment = {
        "QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + (m_folder / "config").string(),
        "TAVRIO_CHECK_SAVE_AS=" + (m_folder / "out.bmp").string()};
    ProcessRun run;
    {
        // The program starts with SIGXFSZ at its default action: only its own handling helps.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.isInForce());
        run = RunProgram(TAVRIO_OPEN_CHECK_PATH, {picture.string()}, environment, m_folder / "log");
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("message: out.bmp: the bitmap could not be saved (File too large)."),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));
}

// An exception out of a handler is shown, and the program goes on with the image it has.
TEST_F(Faults, ExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    ASSERT_TRUE(start());
    document().open(writeBmp("p.bmp", Picture3x2()), "p.bmp");
    QTimer::singleShot(0, [] { throw std::runtime_error("the disk went away"); });
    QTimer::singleShot(0, [] { throw std::bad_alloc(); });
    QApplication::processEvents();
    ASSERT_EQ(m_prompts.messages.size(), 2u);
    EXPECT_NE(m_prompts.messages[0].text.find(L"the disk went away"), std::wstring::npos);
    EXPECT_NE(m_prompts.messages[1].text.find(L"not enough memory"), std::wstring::npos);
    EXPECT_TRUE(document().hasImage());
    run(Command::FlipY); // still answering
    EXPECT_TRUE(mainWindow().isVisible());
}

} // namespace
