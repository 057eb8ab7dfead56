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

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using CommandLine = AppFixture;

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

// What is neither the program's option nor Qt's is a usage error, told at once, with a display
// or without one; --help answers wherever it stands.
TEST_F(CommandLine, UnknownOptionsAreUsageErrors) {
    const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="};
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {{"--foo"}, 2},
        {{"-v"}, 2},
        {{"picture.bmp", "--frobnicate"}, 2},
        {{"-style", "Fusion", "--nope"}, 2},
        {{"--help", "extra"}, 0},
        {{"-platform", "offscreen", "--version"}, 0},
    };
    for (const auto& c : cases) {
        const ProcessRun run =
            RunProgram(TAVRIO_APP_PATH, c.arguments, noDisplay, m_folder / "out.txt");
        EXPECT_EQ(run.status, c.status) << c.arguments.front() << " " << c.arguments.back();
    }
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
    EXPECT_TRUE(m_seam.messages.empty());
    stop();
    ASSERT_TRUE(start({L"-dash.bmp"})); // an option to Qt or to nobody, not a file
    EXPECT_FALSE(document().hasImage());
}

} // namespace
