// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CliCommands.h"

#include "BmpFile.h"
#include "BmpImage.h"
#include "EditedBands.h"
#include "EscapedName.h"
#include "PathText.h"
#include "SplitIntoTiles.h"
#include "Version.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: tavrio-cli info FILE...\n"
    "       tavrio-cli convert IN OUT [--flip-x] [--flip-y] [--invert-red] [--invert-green] "
    "[--invert-blue] [--rotate-cw] [--rotate-ccw]\n"
    "       tavrio-cli split IN N FOLDER\n"
    "       tavrio-cli --help | --version\n";

constexpr const char* kHelp =
    "Tavrio's image model from the command line.\n"
    "\n"
    "  info FILE...     one line for each file: its name and its format, as the window's title\n"
    "                   shows them\n"
    "  convert IN OUT   writes IN as the 32-bpp BMP that Save bitmap writes, after the edits in\n"
    "                   the order given: --flip-x (left-right), --flip-y (top-bottom),\n"
    "                   --invert-red, --invert-green, --invert-blue, --rotate-cw (a quarter\n"
    "                   turn clockwise), --rotate-ccw (counter-clockwise)\n"
    "  split IN N FOLDER\n"
    "                   cuts IN into N x N tiles (N from 2 to 1000, and at most the picture's\n"
    "                   width and height) and writes them into FOLDER\n"
    "                   as \"[splitted]Y<row>X<column>.bmp\", as the window's Split does\n"
    "\n"
    "Exit status: 0 done, 1 a file was refused or could not be written, 2 a usage error.\n";

int UsageError(const std::string& problem) {
    std::cerr << "tavrio-cli: " << EscapedName(problem) << "\n" << kUsage;
    return kExitUsage;
}

// Arguments stay the bytes they came as; wide texts go out as UTF-8.
std::string Narrow(const std::wstring& text) {
    return BytesFromWide(text);
}

// The file's own name, as it may be shown.
std::string BareName(const std::string& path) {
    return EscapedName(fs::path(path).filename().string());
}

// What is wrong with the file, in the reader's words.
void ReportRefusal(const std::string& path, const std::string& reason) {
    std::cerr << BareName(path) << ": " << reason << "\n";
}

// The picture of the file at path, or nothing, with the refusal already reported.
CBmpImage Open(const std::string& path) {
    std::string refusal;
    CBmpImage image = CBmpImage::LoadFromFile(fs::path(path), refusal);
    if (!image.HasImage()) {
        ReportRefusal(path, refusal);
    }
    return image;
}

int Info(const std::vector<std::string>& files) {
    if (files.empty()) {
        return UsageError("info needs at least one file");
    }
    int status = 0;
    // The headers tell all that is printed: the pixels are not read.
    for (const std::string& file : files) {
        std::wstring description;
        std::string refusal;
        if (!CBmpImage::DescribeFile(fs::path(file), description, refusal)) {
            ReportRefusal(file, refusal);
            status = kExitFailure;
            continue;
        }
        std::cout << BareName(file) << Narrow(description) << "\n";
    }
    return status;
}

// The edits convert takes, each as the window's command of that name does it.
const std::pair<std::string_view, void (*)(CBmpImage&)> kEdits[] = {
    {"--flip-x", [](CBmpImage& image) { image.FlipX(); }},
    {"--flip-y", [](CBmpImage& image) { image.FlipY(); }},
    {"--invert-red", [](CBmpImage& image) { image.InvertChannel(Channel::Red); }},
    {"--invert-green", [](CBmpImage& image) { image.InvertChannel(Channel::Green); }},
    {"--invert-blue", [](CBmpImage& image) { image.InvertChannel(Channel::Blue); }},
    {"--rotate-cw", [](CBmpImage& image) { image.RotateClockwise(); }},
    {"--rotate-ccw", [](CBmpImage& image) { image.RotateCounterClockwise(); }},
};

// The flips and inverts commute, so they reduce to one set that a band at a time can take;
// nothing when a quarter turn is among them.
std::optional<EditSet> AsEditSet(const std::vector<std::string_view>& edits) {
    EditSet set;
    for (const std::string_view name : edits) {
        if (name == "--flip-x") {
            set.FlipX();
        } else if (name == "--flip-y") {
            set.FlipY();
        } else if (name.starts_with("--invert-")) {
            set.InvertChannel(name == "--invert-red"     ? Channel::Red
                              : name == "--invert-green" ? Channel::Green
                                                         : Channel::Blue);
        } else {
            return std::nullopt;
        }
    }
    return set;
}

int Convert(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    std::vector<std::string_view> edits;
    for (const std::string& argument : arguments) {
        if (argument.rfind("--", 0) == 0) {
            const auto known =
                std::find_if(std::begin(kEdits), std::end(kEdits),
                             [&](const auto& edit) { return edit.first == argument; });
            if (known == std::end(kEdits)) {
                return UsageError("unknown edit " + argument);
            }
            edits.push_back(known->first);
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2) {
        return UsageError("convert needs IN and OUT");
    }
    WriteFailure failure;
    bool written = false;
    // Straight from the file to the new one, a band at a time; a run-length stream flipped top to
    // bottom, whose rows come only from its start, and quarter turns through the whole image.
    CBmpFile reader(fs::path(files[0]), CBmpFile::Reading::Bands);
    if (!reader.IsLoaded()) {
        ReportRefusal(files[0], reader.GetRefusal());
        return kExitFailure;
    }
    const std::optional<EditSet> set = AsEditSet(edits);
    if (set && CanWriteEditedBands(reader, *set)) {
        written = WriteEditedBands(reader, *set, fs::path(files[1]), failure);
    } else {
        CBmpImage image = Open(files[0]);
        if (!image.HasImage()) {
            return kExitFailure;
        }
        for (const std::string_view name : edits) {
            std::find_if(std::begin(kEdits), std::end(kEdits), [&](const auto& edit) {
                return edit.first == name;
            })->second(image);
        }
        written = image.WriteToFile(fs::path(files[1]), failure);
    }
    if (!written) {
        std::cerr << EscapedName(files[1])
                  << ": could not be written: " << EscapedName(failure.Describe()) << "\n";
        return kExitFailure;
    }
    return 0;
}

// Digits only; leading zeros read as usual. Past kLargestSide reads as one more.
bool ParseSide(const std::string& text, std::int32_t& side) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    side = 0;
    for (const char digit : text) {
        side = std::min(side * 10 + (digit - '0'), kLargestSide + 1);
    }
    return IsAcceptedSide(side, kLargestSide);
}

int Split(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) {
        return UsageError("split needs IN, N and FOLDER");
    }
    std::int32_t side = 0;
    if (!ParseSide(arguments[1], side)) {
        return UsageError("N must be a number from 2 to " + std::to_string(kLargestSide) +
                          ", not " + arguments[1]);
    }
    // Straight from the file, a band of tiles at a time.
    const CBmpFile reader(fs::path(arguments[0]), CBmpFile::Reading::Bands);
    if (!reader.IsLoaded()) {
        ReportRefusal(arguments[0], reader.GetRefusal());
        return kExitFailure;
    }
    const std::int32_t largest = LargestSide(reader.GetWidth(), reader.GetHeight());
    const std::string size =
        std::to_string(reader.GetWidth()) + " x " + std::to_string(reader.GetHeight()) + " pixels";
    if (largest < kSmallestSide) {
        std::cerr << BareName(arguments[0]) << " is " << size
                  << ": only a picture at least 2 pixels wide and high can be split.\n";
        return kExitFailure;
    }
    if (side > largest) {
        return UsageError("N must be from 2 to " + std::to_string(largest) + " for " +
                          BareName(arguments[0]) + ", which is " + size + "; not " + arguments[1]);
    }
    std::string folder = arguments[2];
    if (folder.empty()) {
        return UsageError("FOLDER must not be empty (\".\" is the current folder)");
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::cerr << EscapedName(folder)
                  << (fs::exists(folder, error) ? ": not a folder\n" : ": no such folder\n");
        return kExitFailure;
    }
    // A progress line only for a person watching; scripts and logs get none.
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    std::int64_t shown = 0;
    const auto report = [&shown](const SplitResult& sofar) {
        const std::int64_t done = sofar.written + sofar.failed;
        if (done == sofar.total || done - shown >= std::max<std::int64_t>(1, sofar.total / 200)) {
            std::cerr << "\r" << Narrow(SplitProgressText(sofar)) << std::flush;
            shown = done;
        }
        return true;
    };
    const SplitProgress shownProgress = showProgress ? SplitProgress(report) : SplitProgress();
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    SplitResult result;
    if (reader.CanConvertBands() || reader.IsRunLengthEncoded()) {
        result = SplitFileIntoTiles(reader, side, WideFromBytes(folder), shownProgress, threads);
    } else {
        const CBmpImage image = Open(arguments[0]);
        if (!image.HasImage()) {
            return kExitFailure;
        }
        result = SplitIntoTiles(image, side, WideFromBytes(folder), shownProgress, threads);
    }
    if (showProgress) {
        std::cerr << "\r" << Narrow(SplitProgressText(result)) << "\n";
    }
    if (result.failed > 0) {
        std::cerr << EscapedName(Narrow(SplitFailureText(result, WideFromBytes(folder)))) << "\n";
        if (!result.firstFailure.empty()) {
            std::cerr << EscapedName(result.firstFailure) << "\n";
        }
        return kExitFailure;
    }
    return 0;
}

} // namespace

int RunCli(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return UsageError("no command given");
    }
    const std::string& command = arguments.front();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "--help" || command == "-h") {
        std::cout << kUsage << "\n" << kHelp;
        return 0;
    }
    if (command == "--version") {
        std::cout << "tavrio-cli " << kTavrioVersion << "\n";
        return 0;
    }
    if (command == "info") {
        return Info(rest);
    }
    if (command == "convert") {
        return Convert(rest);
    }
    if (command == "split") {
        return Split(rest);
    }
    return UsageError("unknown command " + command);
}
