// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Runs the GUI tests headless, on real widgets, with settings kept away from the user's.
#include "GuardedApplication.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::filesystem::path config = std::filesystem::temp_directory_path() /
                                         ("tavrio-gui-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(config);
    qputenv("XDG_CONFIG_HOME", config.string().c_str());
    GuardedApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code error;
    std::filesystem::remove_all(config, error);
    return result;
}
