// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "BmpWriteSettings.h"
#include "ImageEdits.h"
#include "MissingRows.h"
#include "PictureFormat.h"
#include "PngWriter.h"

#include <string>
#include <vector>

// Writes the picture of input ("-": standard input) after the edits, in the order given, as
// format to output ("-": standard output, streamed, nothing synced), through the safe write with
// options otherwise; a PNG is made as png says, a BMP in the format bmp names. A refusal or a
// failed write is reported, naming the files as given. True when the output was written. Given
// lackedDescriptors, a file that could not be read or written because every descriptor the process
// may have was in use is not reported but said there, to be converted again when others are closed.
// An input cut short is refused, or written with its missing rows transparent, as missingRows
// says.
bool ConvertFile(const std::string& input, const std::string& output, PictureFormat format,
                 const std::vector<Edit>& edits, const WriteOptions& options = {},
                 const PngWriteSettings& png = {}, const BmpWriteSettings& bmp = {},
                 bool* lackedDescriptors = nullptr, MissingRows missingRows = MissingRows::Refused);
