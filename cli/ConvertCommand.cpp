// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BatchConvert.h"
#include "BmpWriteSettings.h"
#include "CliCommands.h"
#include "CliHelp.h"
#include "CommandLine.h"
#include "ConvertFile.h"
#include "StandardOutput.h"

#include <filesystem>
#include <map>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The ids that take() switches on. Options with a short name use that letter; the others start at
// 256, above any char value, so the two kinds cannot collide.
enum ConvertOption {
    kHelp = 'h',
    kOutputDir = 'o',
    kJobs = 'j',
    kSuffix = 256,
    kFormat,
    kPngCompression,
    kBmpFormat,
    kQuantize,
    kPartial,
    kFirstEdit, // then one for each of kEditOptions, in its order
};

// Builds the table that ParseArguments matches against. The edits get consecutive ids from
// kFirstEdit in the order of kEditOptions, which take() turns back into an index by subtraction,
// so the numbering must stay without gaps.
std::vector<OptionSpec> ConvertOptions() {
    std::vector<OptionSpec> options = {
        {"help", 'h', false, kHelp},         {"output-dir", 'o', true, kOutputDir},
        {"jobs", 'j', true, kJobs},          {"suffix", 0, true, kSuffix},
        {"format", 0, true, kFormat},        {"png-compression", 0, true, kPngCompression},
        {"bmp-format", 0, true, kBmpFormat}, {"quantize", 0, false, kQuantize},
        {"partial", 0, false, kPartial},
    };
    int id = kFirstEdit;
    for (const EditOption& edit : kEditOptions) {
        options.push_back({edit.name, 0, false, id++});
    }
    return options;
}

// What the options ask for: take() fills it in while the arguments are parsed, and the conversion
// then only reads it. The initial values are what holds when an option is not given.
struct ConvertRequest {
    bool help = false;
    std::vector<Edit> edits; // as they came, since turns do not commute with flips
    std::optional<std::string> folder;
    std::optional<std::string> suffix;
    std::optional<PictureFormat> format;
    PngWriteSettings png;
    BmpWriteSettings bmp;
    // Kept apart from bmp, which --quantize changes too, so that CheckOutput can tell whether a
    // format was named.
    bool bmpFormatGiven = false;
    MissingRows missingRows = MissingRows::Refused;
    // hardware_concurrency() gives 0 when the number is not known; max keeps at least one job.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());

    // Asks whether the options were given, not what they hold, so an empty suffix still selects a
    // batch.
    bool IsBatch() const { return folder || suffix; }

    // The handler ParseArguments calls for each option: stores the value, or returns the text of
    // the usage error. When an option with a value is repeated, the last one wins, while edits
    // pile up in the order given.
    std::optional<std::string> take(int id, const std::string& value) {
        switch (id) {
        case kHelp:
            help = true;
            break;
        case kOutputDir:
            if (value.empty()) {
                return "DIR must not be empty (\".\" is the current folder)";
            }
            folder = value;
            break;
        case kSuffix:
            suffix = value;
            break;
        case kFormat:
            format = FormatNamed(value);
            if (!format) {
                return "FORMAT is bmp or png, not '" + value + "'";
            }
            break;
        case kPngCompression:
            if (const auto compression = PngCompressionNamed(value)) {
                png.compression = *compression;
            } else {
                return "LEVEL is fast, default or best, not '" + value + "'";
            }
            break;
        case kBmpFormat:
            // The settings so far go in and the result replaces them whole, so options given
            // earlier reach BmpFormatSetting through bmp.
            if (const auto settings = BmpFormatSetting(value, bmp)) {
                bmp = *settings;
                bmpFormatGiven = true;
            } else {
                return "NAME of --bmp-format is " + BmpFormatNames() + ", not '" + value + "'";
            }
            break;
        case kQuantize:
            bmp.quantize = true;
            break;
        case kPartial:
            missingRows = MissingRows::Transparent;
            break;
        case kJobs:
            // The order matters: stoi throws on an empty text and on a number too large for int,
            // so length and digits are checked first. "0012" passes as 12, "10000" is refused for
            // its length, "-3" for its sign and "0" for its value.
            if (value.empty() || value.size() > 4 ||
                value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(value) < 1) {
                return "N of --jobs must be a number from 1 to 9999, not '" + value + "'";
            }
            jobs = static_cast<unsigned>(std::stoi(value));
            break;
        default:
            // Ids without a case of their own are taken as edits: kFirstEdit + 2 picks
            // kEditOptions[2]. A new option that is not an edit therefore needs a case above, or
            // its id would index outside the table.
            edits.push_back(kEditOptions[id - kFirstEdit].edit);
        }
        return std::nullopt;
    }
};

// Where a batch writes input: into the folder under its own name, or beside it, the suffix
// before its extension, which the format given replaces.
std::string BatchOutput(const std::string& input, const ConvertRequest& request) {
    // For photos/a.bmp, -o out with --format png gives out/a.png, and --suffix _new alone gives
    // photos/a_new.bmp.
    const fs::path in(input);
    const std::string extension =
        request.format ? ExtensionOf(*request.format) : in.extension().string();
    // stem() drops the last extension and no more, so a.b.bmp keeps "a.b".
    const std::string name = in.stem().string() + request.suffix.value_or("") + extension;
    // An input without a folder has an empty parent path, and joining that with the name leaves
    // the bare name, in the current folder.
    const fs::path folder = request.folder ? fs::path(*request.folder) : in.parent_path();
    return (folder / name).string();
}

// The usage error of an output that cannot be written as asked; nothing when it can.
std::optional<int> CheckOutput(const std::string& output, const ConvertRequest& request) {
    if (output == "-") {
        if (isatty(STDOUT_FILENO) != 0) {
            return UsageError("convert", "standard output is a terminal: a picture is not written "
                                         "there (redirect it, or give a file name)");
        }
    } else if (!request.format && !FormatForName(output)) {
        return UsageError("convert", output + ": " + fs::path(output).extension().string() +
                                         " cannot be written; tavrio-cli writes " +
                                         kWrittenFormats);
    }
    // A BMP format asked for and a PNG written would give what was not asked.
    const PictureFormat format =
        request.format.value_or(output == "-" ? PictureFormat::Bmp : *FormatForName(output));
    // The format decides here, not the name: with --format png, an output called a.bmp counts as
    // PNG.
    if (request.bmpFormatGiven && format == PictureFormat::Png) {
        return UsageError("convert", "--bmp-format is for BMP output; " + OutputName(output) +
                                         " would be written as PNG");
    }
    return std::nullopt;
}

// Without -o or --suffix the operands are exactly one input and one output, and the output is
// checked before the input is opened.
int ConvertOne(const std::vector<std::string>& files, const ConvertRequest& request) {
    if (files.size() != 2) {
        return UsageError("convert", files.size() < 2
                                         ? "convert needs IN and OUT"
                                         : "convert takes one IN and one OUT; several inputs go "
                                           "with -o DIR or --suffix TEXT");
    }
    if (const auto usage = CheckOutput(files[1], request)) {
        return *usage;
    }
    const PictureFormat format =
        request.format.value_or(files[1] == "-" ? PictureFormat::Bmp : *FormatForName(files[1]));
    // With nullptr for lackedDescriptors, running out of descriptors is reported like any other
    // failure, since nothing here would try the file again.
    return ConvertFile(files[0], files[1], format, request.edits, {}, request.png, request.bmp,
                       nullptr, request.missingRows)
               ? 0
               : kExitFailure;
}

// Names and checks the outputs of all inputs before converting any, so a usage error about the
// last one leaves nothing written for those before it.
int ConvertMany(const std::vector<std::string>& files, const ConvertRequest& request) {
    if (files.empty()) {
        return UsageError("convert", "convert needs at least one IN");
    }
    std::vector<BatchItem> items;
    std::map<fs::path, std::string> inputOf; // each output, and the input it comes from
    for (const std::string& input : files) {
        if (input == "-") {
            return UsageError("convert",
                              "standard input has no name to write under -o or --suffix");
        }
        const std::string output = BatchOutput(input, request);
        // The normalised path is the key, so out/./a.bmp and out/a.bmp count as one file. With -o
        // out, x/a.bmp and y/a.bmp both lead to out/a.bmp: the second emplace adds nothing, and at
        // still points to the first input, for the message.
        const auto [at, added] = inputOf.emplace(fs::path(output).lexically_normal(), input);
        if (!added) {
            return UsageError("convert",
                              at->second + " and " + input + " would both be written to " + output);
        }
        // Without --format the output keeps the input's extension, so an input whose extension
        // names no format that can be written is refused here.
        if (const auto usage = CheckOutput(output, request)) {
            return *usage;
        }
        items.push_back({input, output, request.format.value_or(*FormatForName(output))});
    }
    if (request.folder) {
        // With an error code these calls do not throw; a folder that cannot be examined counts as
        // not being one.
        std::error_code error;
        if (!fs::is_directory(*request.folder, error)) {
            ComplainAbout(*request.folder,
                          fs::exists(*request.folder, error) ? "not a folder" : "no such folder");
            // The arguments were well formed, so this is a failure and not a usage error. The
            // folder is not created.
            return kExitFailure;
        }
    }
    return ConvertBatch(items, request.edits, request.jobs, request.png, request.bmp,
                        request.missingRows)
               ? 0
               : kExitFailure;
}

} // namespace

// Parsing fills request through take() and gives the operands, whose meaning depends on the
// options: all inputs in a batch, otherwise IN and OUT.
int RunConvert(const std::vector<std::string>& arguments) {
    ConvertRequest request;
    const std::vector<OptionSpec> options = ConvertOptions();
    const auto files =
        ParseArguments("convert", arguments, options,
                       [&](int id, const std::string& value) { return request.take(id, value); });
    if (!files) {
        return kExitUsage;
    }
    // Looked at before the operands are counted, so that --help works without files; a usage error
    // found in parsing still comes first.
    if (request.help) {
        Print(HelpText("convert"));
        return 0;
    }
    return request.IsBatch() ? ConvertMany(*files, request) : ConvertOne(*files, request);
}
