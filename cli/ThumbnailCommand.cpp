// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CliCommands.h"
#include "CliHelp.h"
#include "CommandLine.h"
#include "InputFile.h"
#include "PictureFormat.h"
#include "StandardOutput.h"
#include "ThumbnailFile.h"
#include "ThumbnailMaker.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the thumbnail command: two names, IN and OUT, and an optional size become one picture file
// or a picture on standard output. The arguments are parsed into a request first, then the output
// is checked, and only then is the input opened, so a usage error costs no reading. "-" stands for
// standard input or standard output. The steps report through their results, an empty optional
// meaning no objection, and RunThumbnail turns these into the exit status.
enum ThumbnailOption { kHelp = 'h', kSize = 's' };

constexpr OptionSpec kThumbnailOptions[] = {
    {"help", 'h', false, kHelp},
    {"size", 's', true, kSize},
};

// The largest side asked for: the desktop's largest thumbnails are 1024 pixels.
constexpr std::int32_t kLargestSize = 4096;
constexpr std::int32_t kDefaultSize = 256;

struct ThumbnailRequest {
    bool help = false;
    std::int32_t size = kDefaultSize;

    // Gives back the message for a refused value, or nothing once the option is stored. The tests
    // run in this order because std::stoi throws on text without digits or on a number too large:
    // at most four digits reach it, so at most 9999. "0256" is taken as 256, "5000" fails the
    // range, and "04096" is refused for its length alone.
    std::optional<std::string> take(int id, const std::string& value) {
        if (id == kHelp) {
            help = true;
        } else if (value.empty() || value.size() > 4 ||
                   value.find_first_not_of("0123456789") != std::string::npos ||
                   std::stoi(value) < 1 || std::stoi(value) > kLargestSize) {
            return "SIZE must be a number from 1 to " + std::to_string(kLargestSize) + ", not '" +
                   value + "'";
        } else {
            size = std::stoi(value);
        }
        return std::nullopt;
    }
};

// The usage error of an output that cannot take a thumbnail; nothing when it can.
std::optional<int> CheckOutput(const std::string& output) {
    if (output == "-") {
        if (isatty(STDOUT_FILENO) != 0) {
            return UsageError("thumbnail",
                              "standard output is a terminal: a picture is not written there "
                              "(redirect it, or give a file name)");
        }
        return std::nullopt;
    }
    std::string extension = fs::path(output).extension().string();
    // Only ASCII letters are lowered, whatever the locale, so "photo.BMP" is compared as ".bmp"
    // and refused below.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (!FormatForName(output) || extension == ".bmp") {
        return UsageError("thumbnail", output + ": " + extension +
                                           " cannot be written; a thumbnail is written as PNG");
    }
    return std::nullopt;
}

bool WriteThumbnail(const std::string& input, const std::string& output, std::int32_t size) {
    // The time first: a file changed while it is read leaves a thumbnail older than itself.
    const std::optional<ThumbnailSource> source =
        input == "-" ? std::nullopt : ThumbnailSourceOf(fs::path(input));
    const std::unique_ptr<BmpFile> reader = OpenAcceptedInput(input, BmpFile::Reading::Bands);
    if (!reader) {
        return false;
    }
    std::string why;
    const BmpImage thumbnail = MakeThumbnail(*reader, size, why);
    if (!thumbnail.hasImage()) {
        ComplainAbout(InputName(input), why);
        return false;
    }
    // The texts get the size of the picture read, not of the thumbnail. Without a source, as for
    // standard input, there are none.
    const std::vector<PngText> texts =
        source ? ThumbnailTexts(*source, reader->width(), reader->height())
               : std::vector<PngText>();
    WriteFailure failure;
    const bool written = output == "-"
                             ? WriteThumbnailTo(thumbnail, texts, STDOUT_FILENO, failure)
                             : WriteThumbnailFile(thumbnail, texts, fs::path(output), failure);
    if (!written) {
        ComplainAbout(OutputName(output), "could not be written: " + failure.describe());
    }
    return written;
}

} // namespace

int RunThumbnail(const std::vector<std::string>& arguments) {
    ThumbnailRequest request;
    const auto files =
        ParseArguments("thumbnail", arguments, kThumbnailOptions,
                       [&](int id, const std::string& value) { return request.take(id, value); });
    if (!files) {
        return kExitUsage;
    }
    // Help comes before the count of files, so it can be asked for without IN and OUT. Text that
    // Print loses does not change the 0 here; FinishStandardOutput accounts for it.
    if (request.help) {
        Print(HelpText("thumbnail"));
        return 0;
    }
    if (files->size() != 2) {
        return UsageError("thumbnail", files->size() < 2 ? "thumbnail needs IN and OUT"
                                                         : "thumbnail takes one IN and one OUT");
    }
    if (const auto usage = CheckOutput((*files)[1])) {
        return *usage;
    }
    try {
        return WriteThumbnail((*files)[0], (*files)[1], request.size) ? 0 : kExitFailure;
    } catch (const std::bad_alloc&) {
        // Only a lack of memory is caught; any other exception passes on to the caller.
        ComplainAbout(InputName((*files)[0]), "not enough memory for its thumbnail");
        return kExitFailure;
    }
}
