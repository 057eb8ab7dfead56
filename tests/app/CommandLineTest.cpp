// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The window program's command line: --help and --version answer without a window, and "--"
// lets a file's name start with '-'.
#include "AppFixture.h"
#include "CommandLineHelp.h"
#include "ImageDocument.h"
#include "ManualPage.h"
#include "ProcessRun.h"
#include "Version.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

using CommandLine = AppFixture;

struct ShellRun {
    int status = -1;
    std::string err;
};

// The window program through the shell, with neither a display nor a platform named, after
// environment (assignments) and with the shell's redirections; its standard error caught.
ShellRun RunWithoutDisplay(const fs::path& folder, const std::string& environment,
                           const std::string& arguments) {
    const fs::path err = folder / "err.txt";
    const std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment +
                             " '" + TAVRIO_APP_PATH + "' " + arguments + " 2>'" + err.string() +
                             "'";
    ShellRun run;
    const int raw = std::system(line.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    const Bytes bytes = ReadFile(err);
    run.err.assign(bytes.begin(), bytes.end());
    return run;
}

TEST_F(CommandLine, HelpAndVersionAnswerWithoutAWindow) {
    // No display and no platform plugin named: a window could not open at all.
    const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};
    const ProcessRun version =
        RunProgram(TAVRIO_APP_PATH, {"--version"}, noDisplay, m_folder / "version.txt");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("tavrio ") + kTavrioVersion + "\n");
    for (const char* option : {"--help", "-h"}) {
        const ProcessRun help =
            RunProgram(TAVRIO_APP_PATH, {option}, noDisplay, m_folder / "h.txt");
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.out, kTavrioHelp) << option;
    }
}

// An answer that does not reach standard output (a full disk, a closed descriptor) is told, and
// the exit status says so.
TEST_F(CommandLine, HelpAndVersionThatCannotBeWrittenFail) {
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {.arguments = "--help >/dev/full", .reason = "No space left on device"},
        {.arguments = "-h >/dev/full", .reason = "No space left on device"},
        {.arguments = "--version >/dev/full", .reason = "No space left on device"},
        {.arguments = "--version >&-", .reason = "Bad file descriptor"},
    };
    for (const auto& c : cases) {
        const ShellRun run = RunWithoutDisplay(m_folder.path(), "", c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_EQ(run.err, "tavrio: standard output: could not be written: " + c.reason + "\n")
            << c.arguments;
    }
}

// Without a display the window cannot open: one line says so with Qt's reason, and the status
// is 1, not that of Qt's abort; whichever platform was asked for.
TEST_F(CommandLine, WithoutADisplayTheProgramSaysWhyAndEnds) {
    const fs::path file = writeBmp("a.bmp", MarkedPicture(4, 3));
    const struct {
        std::string environment;
        std::string reason;
    } cases[] = {
        {.environment = "", .reason = "could not connect to display"},
        {.environment = "QT_QPA_PLATFORM=xcb", .reason = "could not connect to display"},
        {.environment = "QT_QPA_PLATFORM=wayland", .reason = "Failed to create wl_display"},
        {.environment = "QT_QPA_PLATFORM=nosuch",
         .reason = "Could not find the Qt platform plugin \"nosuch\""},
    };
    for (const auto& c : cases) {
        const ShellRun run =
            RunWithoutDisplay(m_folder.path(), c.environment, "'" + file.string() + "'");
        EXPECT_EQ(run.status, 1) << c.environment;
        const std::string said = "tavrio: cannot open a display: " + c.reason;
        EXPECT_NE(run.err.find(said), std::string::npos) << c.environment << ": " << run.err;
        EXPECT_EQ(run.err.find("Reinstalling"), std::string::npos) << run.err;
    }
}

// What is neither the program's option nor Qt's is a usage error, told at once, with a display
// or without one; --help answers wherever it stands.
TEST_F(CommandLine, UnknownOptionsAreUsageErrors) {
    const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {.arguments = {"--foo"}, .status = 2},
        {.arguments = {"-v"}, .status = 2},
        {.arguments = {"picture.bmp", "--frobnicate"}, .status = 2},
        {.arguments = {"-style", "Fusion", "--nope"}, .status = 2},
        {.arguments = {"--help", "extra"}, .status = 0},
        {.arguments = {"-platform", "offscreen", "--version"}, .status = 0},
    };
    for (const auto& c : cases) {
        const ProcessRun run =
            RunProgram(TAVRIO_APP_PATH, c.arguments, noDisplay, m_folder / "out.txt");
        EXPECT_EQ(run.status, c.status) << c.arguments.front() << " " << c.arguments.back();
    }
}

// Several files: the first opens, and Next and Previous walk them in the order given, going
// round, while the picture is one of them; from another picture they walk its folder again.
TEST_F(CommandLine, SeveralFilesAreTheListNextAndPreviousWalk) {
    fs::create_directories(m_folder / "other");
    writeBmp("c.bmp", MarkedPicture(3, 3));
    writeBmp("a.bmp", MarkedPicture(4, 3));
    writeBmp("other/b.bmp", MarkedPicture(5, 3));
    writeBmp("z.bmp", MarkedPicture(6, 3)); // in the folder, not in the list
    ASSERT_TRUE(start({L"c.bmp", L"other/b.bmp", L"a.bmp"}));
    const auto name = [&] { return document().imagePath().filename().string(); };
    EXPECT_EQ(name(), "c.bmp");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        run(Command::NextFile);
        seen.push_back(name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b.bmp", "a.bmp", "c.bmp", "b.bmp"}));
    run(Command::PreviousFile);
    run(Command::PreviousFile);
    EXPECT_EQ(name(), "a.bmp");
    document().open(m_folder / "z.bmp", "z.bmp");
    run(Command::NextFile); // the folder's order: a, c, z, round to a
    EXPECT_EQ(name(), "a.bmp");
}

TEST_F(CommandLine, ManualPageNamesTheOptionsHelpNames) {
    const std::string page = ManualPageText(fs::path(TAVRIO_MAN_DIR) / "tavrio.1");
    ASSERT_FALSE(page.empty());
    // Qt's options are named in both as examples; the program's own must agree.
    std::set<std::string> fromHelp = OptionsIn(kTavrioHelp), fromPage = OptionsIn(page);
    EXPECT_EQ(fromPage, fromHelp);
    for (const char* option : {"--help", "-h", "--version", "-platform"}) {
        EXPECT_TRUE(fromHelp.contains(option)) << option;
    }
    EXPECT_NE(std::string(kTavrioHelp).find("tavrio -- FILE"), std::string::npos);
    EXPECT_NE(page.find(".B tavrio --"), std::string::npos);
    for (const char* file : {"tavrio/tavrio.conf", "Tavrio.ini"}) {
        EXPECT_NE(page.find(file), std::string::npos) << file;
        EXPECT_NE(std::string(kTavrioHelp).find(file), std::string::npos) << file;
    }
}

TEST_F(CommandLine, AfterTwoDashesANameMayStartWithADash) {
    const fs::path file = writeBmp("-dash.bmp", MarkedPicture(4, 3));
    ASSERT_TRUE(start({L"--", L"-dash.bmp"}));
    EXPECT_TRUE(document().hasImage());
    EXPECT_TRUE(m_prompts.messages.empty());
    stop();
    ASSERT_TRUE(start({L"-dash.bmp"})); // an option to Qt or to nobody, not a file
    EXPECT_FALSE(document().hasImage());
}

} // namespace
