// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CliCommands.h"
#include "CliHelp.h"
#include "CommandLine.h"
#include "EscapedName.h"
#include "InfoJson.h"
#include "InputFile.h"
#include "PathText.h"
#include "StandardOutput.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Reports on each file given, as text or as JSON, opening it for its headers only. A file that
// can't be read or is refused makes the exit status a failure, but the loop goes on to the files
// after it. Only a failed write to standard output ends the loop early.
enum InfoOption { kHelp = 'h', kJson = 256 };

constexpr OptionSpec kInfoOptions[] = {
    {"help", 'h', false, kHelp},
    {"json", 0, false, kJson},
};

} // namespace

int RunInfo(const std::vector<std::string>& arguments) {
    std::set<int> given;
    const auto files = ParseFlags("info", arguments, kInfoOptions, given);
    if (!files) {
        return kExitUsage;
    }
    if (given.contains(kHelp)) {
        Print(HelpText("info"));
        return 0;
    }
    if (files->empty()) {
        return UsageError("info", "info needs at least one file");
    }
    const bool json = given.contains(kJson);
    int status = 0;
    for (const std::string& file : *files) {
        const std::unique_ptr<BmpFile> reader = OpenInputFile(file, BmpFile::Reading::HeadersOnly);
        if (!reader || !reader->isLoaded()) {
            status = kExitFailure;
        }
        // Once standard output has failed, the lines of the files left would be lost too.
        bool printed = true;
        // A refused file still gets its JSON line, which carries the reason, so no separate
        // complaint is made.
        if (json && reader) {
            printed = Print(InfoJsonLine(file, *reader) + "\n");
        } else if (!reader) {
            // Only a failed read of standard input leaves no reader, and OpenInputFile has already
            // reported it.
            continue;
        } else if (!reader->isLoaded()) {
            ComplainAbout(InputName(file), reader->refusal());
        } else {
            // The file's own name, as the title shows it.
            printed = Print(EscapedName(fs::path(file).filename().string()) +
                            reader->description() + "\n");
        }
        if (!printed) {
            return kExitFailure;
        }
    }
    return status;
}
