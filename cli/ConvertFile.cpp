// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ConvertFile.h"

#include "BmpFile.h"
#include "BmpImage.h"
#include "CliMessages.h"
#include "ConvertToBmpFormat.h"
#include "DescriptorWrite.h"
#include "EditedBands.h"
#include "InputFile.h"
#include "PngFile.h"

#include <memory>
#include <new>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool WriteImage(const BmpImage& image, PictureFormat format, const std::string& output,
                WriteFailure& failure, const WriteOptions& options, const PngWriteSettings& png) {
    const bool withAlpha = image.hasAlpha();
    const bool toStandardOutput = output == "-";
    if (format == PictureFormat::Png) {
        return toStandardOutput
                   ? WritePngTo(image, withAlpha, STDOUT_FILENO, failure, png)
                   : WritePngFile(image, withAlpha, fs::path(output), failure, options, png);
    }
    if (toStandardOutput) {
        const BmpImage::SavedBytes saved = image.savedBytes();
        return WriteToDescriptor(STDOUT_FILENO, saved.size, saved.next, &failure);
    }
    return image.writeToFile(fs::path(output), failure, options);
}

bool Convert(const std::string& input, const std::string& output, PictureFormat format,
             const std::vector<Edit>& edits, const WriteOptions& options,
             const PngWriteSettings& png, const BmpWriteSettings& bmp, bool* lackedDescriptors,
             MissingRows missingRows) {
    const std::unique_ptr<BmpFile> reader =
        OpenInputFile(input, BmpFile::Reading::Bands, missingRows);
    if (!reader) {
        return false;
    }
    if (!reader->isLoaded()) {
        if (lackedDescriptors != nullptr && reader->lackedDescriptors()) {
            *lackedDescriptors = true;
        } else {
            ComplainAbout(InputName(input), reader->refusal());
        }
        return false;
    }
    if (format == PictureFormat::Bmp && !bmp.isDefault()) {
        return ConvertToBmpFormat(*reader, input, output, edits, bmp, options, lackedDescriptors);
    }
    WriteFailure failure;
    bool written = false;
    // Straight from the file to the new one, a band at a time; to standard output a run-length
    // stream against its order (its rows come only from its start), a run-length stream to PNG,
    // and quarter turns anywhere, through the whole image.
    const std::optional<EditSet> set = AsEditSet(edits);
    if (format == PictureFormat::Png && set && CanWritePngBands(*reader)) {
        written = output == "-"
                      ? WritePngBandsTo(*reader, *set, STDOUT_FILENO, failure, png)
                      : WritePngBands(*reader, *set, fs::path(output), failure, options, png);
    } else if (format == PictureFormat::Bmp && set &&
               CanWriteEditedBands(*reader, *set, output == "-")) {
        written = output == "-"
                      ? WriteEditedBandsTo(*reader, *set, STDOUT_FILENO, failure)
                      : WriteEditedBands(*reader, *set, fs::path(output), failure, options);
    } else {
        // The whole picture, for the edits and formats that bands cannot take, from the reader
        // already open.
        const BmpImage image = EditedImage(*reader, input, edits);
        if (!image.hasImage()) {
            return false;
        }
        written = WriteImage(image, format, output, failure, options, png);
    }
    if (!written && lackedDescriptors != nullptr &&
        failure.error == std::errc::too_many_files_open) {
        *lackedDescriptors = true;
    } else if (!written) {
        ComplainAbout(OutputName(output), "could not be written: " + failure.describe());
    }
    return written;
}

} // namespace

bool ConvertFile(const std::string& input, const std::string& output, PictureFormat format,
                 const std::vector<Edit>& edits, const WriteOptions& options,
                 const PngWriteSettings& png, const BmpWriteSettings& bmp, bool* lackedDescriptors,
                 MissingRows missingRows) {
    // The steps that meet it on large input say what they could not have; this keeps whatever
    // else runs short from ending the program, and from a batch's threads above all.
    try {
        return Convert(input, output, format, edits, options, png, bmp, lackedDescriptors,
                       missingRows);
    } catch (const std::bad_alloc&) {
        ComplainAbout(InputName(input), "not enough memory for its conversion");
        return false;
    }
}
