// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ConvertToBmpFormat.h"

#include "BmpFile.h"
#include "BmpFileRows.h"
#include "BmpImage.h"
#include "BmpWriter.h"
#include "ChunkPrefetcher.h"
#include "CliMessages.h"
#include "DescriptorWrite.h"
#include "EditedRows.h"
#include "SameFormat.h"

#include <memory>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The target the settings name for reader's picture after the edits.
BmpTarget TargetFor(const BmpFile& reader, const std::vector<Edit>& edits,
                    const BmpWriteSettings& settings, std::string& notExactly) {
    BmpTarget target;
    if (settings.format) {
        target = NamedFormatOf(*settings.format, reader);
    } else {
        SameFormat same = SameFormatOf(reader);
        target = std::move(same.target);
        notExactly = std::move(same.notExactly);
    }
    target.quantize = settings.quantize;
    std::uint32_t inverted = 0;
    bool turned = false;
    for (const Edit edit : edits) {
        switch (edit) {
        case Edit::InvertRed:
            inverted ^= 0x00FF0000;
            break;
        case Edit::InvertGreen:
            inverted ^= 0x0000FF00;
            break;
        case Edit::InvertBlue:
            inverted ^= 0x000000FF;
            break;
        case Edit::RotateClockwise:
        case Edit::RotateCounterClockwise:
            turned = !turned;
            break;
        default:
            break;
        }
    }
    if (turned) {
        std::swap(target.xPelsPerMeter, target.yPelsPerMeter);
    }
    return inverted != 0 ? AfterInversion(std::move(target), inverted) : target;
}

// Why nothing was written, for the message: about the picture (input), or the write (output).
void ReportRefusal(const BmpWriteRefusal& refusal, const BmpFile& reader, const std::string& input,
                   const std::string& output) {
    switch (refusal.reason) {
    case BmpWriteRefusal::Reason::TooManyColours:
        ComplainAbout(InputName(input), DescribeRefusal(refusal) + " (--quantize reduces them)");
        break;
    case BmpWriteRefusal::Reason::RowsUnreadable:
        ComplainAbout(InputName(input), DescribeRefusal(refusal) + ": " + reader.readFailure());
        break;
    case BmpWriteRefusal::Reason::TooLarge:
        ComplainAbout(OutputName(output), "could not be written: " + DescribeRefusal(refusal));
        break;
    default:
        ComplainAbout(InputName(input), DescribeRefusal(refusal));
    }
}

bool Write(BmpWriter& writer, const std::string& output, const WriteOptions& options,
           WriteFailure& failure) {
    if (!writer.inFileOrder()) {
        return WriteFileAtomicallyAt(fs::path(output), writer.size(), writer.placedChunks(),
                                     &failure, options);
    }
    // Each band is made while the one before is written.
    ChunkPrefetcher ahead(writer.chunks());
    const ChunkSource next = [&] { return ahead.next(); };
    return output == "-"
               ? WriteToDescriptor(STDOUT_FILENO, writer.size(), next, &failure)
               : WriteFileAtomically(fs::path(output), writer.size(), next, &failure, options);
}

} // namespace

bool ConvertToBmpFormat(const BmpFile& reader, const std::string& input, const std::string& output,
                        const std::vector<Edit>& edits, const BmpWriteSettings& settings,
                        const WriteOptions& options, bool* lackedDescriptors) {
    std::string notExactly;
    const BmpTarget target = TargetFor(reader, edits, settings, notExactly);
    const bool toStandardOutput = output == "-";
    const std::optional<EditSet> set = AsEditSet(edits);
    // Straight from the file, a band at a time, as often as the writer's passes need.
    BmpFileRows fileRows(reader);
    std::optional<EditedRows> edited;
    std::unique_ptr<BmpWriter> writer;
    if (set) {
        edited.emplace(fileRows, *set);
        writer = std::make_unique<BmpWriter>(target, *edited);
    }
    // A quarter turn, or a stream whose rows come in the other order than standard output
    // takes them, goes through the whole image; and so does a reduced picture from such a
    // stream, since errors are diffused in the order the rows are read: a file gets the bytes
    // standard output would.
    BmpImage image;
    std::optional<RowsInMemory> memory;
    if (!writer || (!writer->inFileOrder() && !writer->refusal() &&
                    (toStandardOutput || writer->quantized()))) {
        writer.reset();
        image = EditedImage(reader, input, edits);
        if (!image.hasImage()) {
            return false;
        }
        memory.emplace(image.bits(), image.width(), image.height(),
                       image.hasAlpha() ? FourthByte::Alpha : FourthByte::Padding);
        writer = std::make_unique<BmpWriter>(target, *memory);
    }
    if (writer->refusal()) {
        ReportRefusal(*writer->refusal(), reader, input, output);
        return false;
    }
    if (writer->alphaDropped()) {
        ComplainAbout(OutputName(output), DescribeAlphaDropped(target.format));
    }
    if (!notExactly.empty()) {
        ComplainAbout(OutputName(output), "written as " +
                                              std::string(BmpFormatPhrase(target.format)) +
                                              ", the nearest: " + notExactly);
    }
    WriteFailure failure;
    if (Write(*writer, output, options, failure)) {
        return true;
    }
    if (writer->rowsFailed()) {
        failure.reason = "the picture could not be read whole: " + reader.readFailure();
    }
    if (lackedDescriptors != nullptr && failure.error == std::errc::too_many_files_open) {
        *lackedDescriptors = true;
    } else {
        ComplainAbout(OutputName(output), "could not be written: " + failure.describe());
    }
    return false;
}
