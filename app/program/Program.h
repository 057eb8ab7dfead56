// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MainWindow;
class Prompts;

// Start-up with the command line's arguments after the program's name, as the bytes they are:
// the settings taken over once, the window shown, and the first name that is not an option (any
// name after "--") opened once the window is up, so that a refusal shows over the window. The
// window asks the user through prompts.
std::unique_ptr<MainWindow> StartProgram(const std::vector<std::string>& arguments,
                                         Prompts& prompts);

// The whole program: the guarded Qt application (it takes out Qt's own options), StartProgram,
// started if given, then the event loop until the window closes. The exit status.
int RunProgram(int argc, char** argv, Prompts& prompts,
               const std::function<void(MainWindow&)>& started = {});

// Settings through QSettings() from here on, in the program's own file, the keys of the
// program's earlier versions taken over once.
void UseProgramSettings();
