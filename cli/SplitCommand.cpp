// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpWriteSettings.h"
#include "CliCommands.h"
#include "CliHelp.h"
#include "CommandLine.h"
#include "InputFile.h"
#include "PathText.h"
#include "SplitIntoTiles.h"
#include "StandardOutput.h"
#include "TileSplitTarget.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Cuts one picture into tiles of side N, written to a folder that must already exist. RunSplit
// goes through the arguments, the picture's size, the folder and the format of the tiles in that
// order, and hands over to SplitFileIntoTiles only when none of them is refused. A wrong argument
// ends in a usage error; trouble with the picture, the folder or a tile ends in a failure status.
enum SplitOption { kHelp = 'h', kBmpFormat = 256, kQuantize };

// Ids of options without a letter start at 256, above any character code, so they can't clash with
// 'h'.
constexpr OptionSpec kSplitOptions[] = {{"help", 'h', false, kHelp},
                                        {"bmp-format", 0, true, kBmpFormat},
                                        {"quantize", 0, false, kQuantize}};

// Digits only; leading zeros read as usual. Past kLargestSide reads as one more.
bool ParseSide(const std::string& text, std::int32_t& side) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    side = 0;
    for (const char digit : text) {
        // The clamp after each digit bounds what the next step multiplies, so a long run of digits
        // can't keep growing. "007" goes 0, 0, 7.
        side = std::min(side * 10 + (digit - '0'), kLargestSide + 1);
    }
    return IsAcceptedSide(side, kLargestSide);
}

// Why the folder, as given, cannot take tiles; nothing when it is a folder.
std::optional<std::string> FolderProblem(const std::string& given) {
    std::string bare = given; // "b.bmp/" is the file b.bmp, not a folder
    // A lone "/" is kept, since an empty path would name nothing.
    while (bare.size() > 1 && bare.back() == '/') {
        bare.pop_back();
    }
    std::error_code error;
    // status follows symbolic links, so a link to a folder passes, and with the error code a
    // failed lookup doesn't throw.
    const fs::file_status status = fs::status(bare, error);
    if (!fs::exists(status)) {
        return "no such folder";
    }
    if (!fs::is_directory(status)) {
        return "not a folder";
    }
    return std::nullopt;
}

// What a split that failed for some tiles says: the first tile's reason, once, with the count.
std::string FailureText(const SplitResult& result, const std::string& folder) {
    const std::string count = std::to_string(result.failed) + " of " +
                              std::to_string(result.total) + " tiles could not be written to " +
                              folder;
    // With a reason the text reads like "disk full (3 of 12 tiles could not be written to out)".
    return result.firstFailure.empty() ? count : result.firstFailure + " (" + count + ")";
}

} // namespace

int RunSplit(const std::vector<std::string>& arguments) {
    bool help = false;
    BmpWriteSettings bmp;
    const auto operands = ParseArguments(
        "split", arguments, kSplitOptions,
        [&](int id, const std::string& value) -> std::optional<std::string> {
            if (id == kHelp) {
                help = true;
            } else if (id == kQuantize) {
                bmp.quantize = true;
            } else if (const auto settings = BmpFormatSetting(value, bmp)) {
                // This replaces the settings whole, so a --quantize given earlier lasts only if
                // BmpFormatSetting carries it over from bmp.
                bmp = *settings;
            } else {
                return "NAME of --bmp-format is " + BmpFormatNames() + ", not '" + value + "'";
            }
            return std::nullopt;
        });
    if (!operands) {
        return kExitUsage;
    }
    // Help comes before the operand count, so that split --help works without IN, N and FOLDER.
    if (help) {
        Print(HelpText("split"));
        return 0;
    }
    if (operands->size() != 3) {
        return UsageError("split", "split needs IN, N and FOLDER");
    }
    const std::string& input = (*operands)[0];
    const std::string& sideText = (*operands)[1];
    const std::string& folderGiven = (*operands)[2];
    std::int32_t side = 0;
    // N is checked first against the fixed limit, before the input is opened, and again below
    // against the picture's own size.
    if (!ParseSide(sideText, side)) {
        return UsageError("split", "N must be a number from 2 to " + std::to_string(kLargestSide) +
                                       ", not " + sideText);
    }
    // This also keeps back() further down from being called on an empty string.
    if (folderGiven.empty()) {
        return UsageError("split", "FOLDER must not be empty (\".\" is the current folder)");
    }
    // Straight from the file, a band of tiles at a time.
    const std::unique_ptr<BmpFile> reader = OpenAcceptedInput(input, BmpFile::Reading::Bands);
    if (!reader) {
        return kExitFailure;
    }
    const std::int32_t largest = LargestSide(reader->width(), reader->height());
    const std::string size =
        std::to_string(reader->width()) + " x " + std::to_string(reader->height()) + " pixels";
    // Checked before N, because no N would do for such a picture and the range in the next message
    // would be empty.
    if (largest < kSmallestSide) {
        Complain(InputName(input) + " is " + size +
                 ": only a picture at least 2 pixels wide and high can be split.");
        return kExitFailure;
    }
    if (side > largest) {
        return UsageError("split", "N must be from 2 to " + std::to_string(largest) + " for " +
                                       InputName(input) + ", which is " + size + "; not " +
                                       sideText);
    }
    if (const auto problem = FolderProblem(folderGiven)) {
        ComplainAbout(folderGiven, *problem);
        return kExitFailure;
    }
    // One palette for every tile, from the whole picture: refused before any tile is written.
    const TileSplitPlan plan = TileSplitTarget(*reader, bmp.format, bmp.quantize);
    if (plan.refusal) {
        const bool colours = plan.refusal->reason == BmpWriteRefusal::Reason::TooManyColours;
        ComplainAbout(InputName(input), DescribeRefusal(*plan.refusal) +
                                            (colours ? " (--quantize reduces them)" : ""));
        return kExitFailure;
    }
    // This note and the next only tell what changes; the split goes on.
    if (plan.alphaDropped) {
        ComplainAbout(folderGiven, DescribeAlphaDropped(plan.target.format));
    }
    if (!plan.notExactly.empty()) {
        ComplainAbout(folderGiven, "tiles written as " +
                                       std::string(BmpFormatPhrase(plan.target.format)) +
                                       ", the nearest: " + plan.notExactly);
    }
    const std::filesystem::path folder(folderGiven.back() == '/' ? folderGiven : folderGiven + '/');
    // A progress line only for a person watching; scripts and logs get none.
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    std::int64_t shown = 0;
    const auto report = [&shown](const SplitResult& resultSoFar) {
        const std::int64_t done = resultSoFar.written + resultSoFar.failed;
        // The step is a 200th of the total but at least one tile: 5 tiles of 1000, 1 of 50. The
        // final count is shown whatever the step.
        if (done == resultSoFar.total ||
            done - shown >= std::max<std::int64_t>(1, resultSoFar.total / 200)) {
            std::cerr << "\rtavrio-cli: " << SplitProgressText(resultSoFar) << std::flush;
            shown = done;
        }
        return true;
    };
    const SplitProgress shownProgress = showProgress ? SplitProgress(report) : SplitProgress();
    // hardware_concurrency may return 0 when the number isn't known.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    // Every accepted form streams: band by band, or a run-length stream by its decoder.
    const SplitResult result =
        SplitFileIntoTiles(*reader, side, folder, shownProgress, threads, plan.target);
    if (showProgress) {
        // The newline ends the line that \r kept rewriting, so a failure message starts on its own
        // line.
        std::cerr << "\rtavrio-cli: " << SplitProgressText(result) << "\n";
    }
    // One failed tile is enough for a failure status, even when the rest were written.
    if (result.failed > 0) {
        Complain(FailureText(result, folderGiven));
        return kExitFailure;
    }
    return 0;
}
