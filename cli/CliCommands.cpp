#include "CliCommands.h"

#include "BmpImage.h"
#include "SplitIntoTiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersion = "1.0.0.1";

constexpr const char* kUsage =
    "usage: tavrio-cli info FILE...\n"
    "       tavrio-cli convert IN OUT [--flip-x] [--flip-y] [--invert-red] [--invert-green] "
    "[--invert-blue]\n"
    "       tavrio-cli split IN N FOLDER\n"
    "       tavrio-cli --help | --version\n";

constexpr const char* kHelp =
    "Tavrio's image model from the command line.\n"
    "\n"
    "  info FILE...     one line for each file: its name and its format, as the window's title\n"
    "                   shows them\n"
    "  convert IN OUT   writes IN as the 32-bpp BMP that Save bitmap writes, after the edits in\n"
    "                   the order given: --flip-x (left-right), --flip-y (top-bottom),\n"
    "                   --invert-red, --invert-green, --invert-blue\n"
    "  split IN N FOLDER\n"
    "                   cuts IN into N x N tiles (N from 2 to 1000) and writes them into FOLDER\n"
    "                   as \"[splitted]Y<row>X<column>.bmp\", as the window's Split does\n"
    "\n"
    "Exit status: 0 done, 1 a file was refused or could not be written, 2 a usage error.\n";

int UsageError(const std::string& problem) {
    std::cerr << "tavrio-cli: " << problem << "\n" << kUsage;
    return kExitUsage;
}

std::string Narrow(const std::wstring& text) {
    return fs::path(text).string();
}

std::string BareName(const std::string& path) {
    return fs::path(path).filename().string();
}

// The window's refusal, first line.
void ReportRefusal(const std::string& path) {
    std::cerr << BareName(path) << ": eigther wrong image type or compression applied.\n";
}

CBmpImage Open(const std::string& path) {
    return CBmpImage::LoadFromFile(fs::path(path));
}

int Info(const std::vector<std::string>& files) {
    if (files.empty()) {
        return UsageError("info needs at least one file");
    }
    int status = 0;
    for (const std::string& file : files) {
        const CBmpImage image = Open(file);
        if (!image.HasImage()) {
            ReportRefusal(file);
            status = kExitFailure;
            continue;
        }
        std::cout << BareName(file) << Narrow(image.GetInfo()) << "\n";
    }
    return status;
}

int Convert(const std::vector<std::string>& arguments) {
    std::vector<std::string> files;
    std::vector<std::string_view> edits;
    for (const std::string& argument : arguments) {
        if (argument.rfind("--", 0) == 0) {
            if (argument != "--flip-x" && argument != "--flip-y" && argument != "--invert-red" &&
                argument != "--invert-green" && argument != "--invert-blue") {
                return UsageError("unknown edit " + argument);
            }
            edits.push_back(argument);
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2) {
        return UsageError("convert needs IN and OUT");
    }
    CBmpImage image = Open(files[0]);
    if (!image.HasImage()) {
        ReportRefusal(files[0]);
        return kExitFailure;
    }
    for (const std::string_view edit : edits) {
        if (edit == "--flip-x") {
            image.FlipX();
        } else if (edit == "--flip-y") {
            image.FlipY();
        } else if (edit == "--invert-red") {
            image.InvertChannel(0);
        } else if (edit == "--invert-green") {
            image.InvertChannel(1);
        } else {
            image.InvertChannel(2);
        }
    }
    std::error_code why;
    if (!image.WriteToFile(fs::path(files[1]), why)) {
        std::cerr << files[1] << ": could not be written: " << why.message() << "\n";
        return kExitFailure;
    }
    return 0;
}

bool ParseSide(const std::string& text, std::int32_t& side) {
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    side = std::stoi(text);
    return side >= 2 && side <= 1000;
}

int Split(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) {
        return UsageError("split needs IN, N and FOLDER");
    }
    std::int32_t side = 0;
    if (!ParseSide(arguments[1], side)) {
        return UsageError("N must be a number from 2 to 1000, not " + arguments[1]);
    }
    const CBmpImage image = Open(arguments[0]);
    if (!image.HasImage()) {
        ReportRefusal(arguments[0]);
        return kExitFailure;
    }
    std::string folder = arguments[2];
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::cerr << folder
                  << (fs::exists(folder, error) ? ": not a folder\n" : ": no such folder\n");
        return kExitFailure;
    }
    // A progress line only for a person watching; scripts and logs get none.
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    std::int64_t shown = 0;
    const auto report = [&shown](std::int64_t done, std::int64_t total) {
        if (done == total || done - shown >= std::max<std::int64_t>(1, total / 200)) {
            std::fprintf(stderr, "\r%lld of %lld tiles written", static_cast<long long>(done),
                         static_cast<long long>(total));
            shown = done;
        }
        return true;
    };
    const SplitResult result =
        SplitIntoTiles(image, side, fs::path(folder).wstring(),
                       showProgress ? SplitProgress(report) : SplitProgress(),
                       std::max(1u, std::thread::hardware_concurrency()));
    if (showProgress) {
        std::fprintf(stderr, "\r%lld of %lld tiles written\n",
                     static_cast<long long>(result.written + result.failed),
                     static_cast<long long>(result.total));
    }
    if (result.failed > 0) {
        std::cerr << result.failed << " of " << result.total << " tiles could not be written to "
                  << folder << ".\n";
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
        std::cout << "tavrio-cli " << kVersion << "\n";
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
