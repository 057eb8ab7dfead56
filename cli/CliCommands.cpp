// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CliCommands.h"

#include "CliHelp.h"
#include "CommandLine.h"
#include "StandardOutput.h"
#include "Version.h"

namespace {

// Picks the command by the first argument and hands it the remaining ones, its exit status
// becoming the program's. Only when that argument looks like an option are the program's own
// options parsed.
enum ProgramOption { kHelp = 'h', kVersion = 256 };

// The 0 marks an option without a short letter; its id of 256 lies above the character codes used
// as ids.
constexpr OptionSpec kProgramOptions[] = {
    {"help", 'h', false, kHelp},
    {"version", 0, false, kVersion},
};

} // namespace

int RunCli(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return UsageError("", "no command given");
    }
    const std::string& command = arguments.front();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "info") {
        return RunInfo(rest);
    }
    if (command == "convert") {
        return RunConvert(rest);
    }
    if (command == "split") {
        return RunSplit(rest);
    }
    if (command == "thumbnail") {
        return RunThumbnail(rest);
    }
    // A lone "-" counts as an unknown command, not as an option.
    if (!command.starts_with("-") || command == "-") {
        return UsageError("",
                          "unknown command '" + command + "' (info, convert, split or thumbnail)");
    }
    // Before a command only the program's own options; the first decides.
    std::set<int> given;
    // Only the first argument is passed, so whatever follows --help or --version is ignored.
    const auto operands = ParseFlags("", {command}, kProgramOptions, given);
    if (!operands) {
        return kExitUsage;
    }
    if (given.contains(kHelp)) {
        Print(HelpText());
    } else if (given.contains(kVersion)) {
        Print(std::string("tavrio-cli ") + kTavrioVersion + "\n");
    } else {
        return UsageError("", "no command given"); // "--" alone
    }
    return 0;
}
