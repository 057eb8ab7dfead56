// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "BmpWriteSettings.h"
#include "ImageEdits.h"

#include <string>
#include <vector>

class BmpFile;

// Writes the picture of reader (loaded, opened for bands; from input as given) after the edits
// as the BMP format settings name, to output ("-": standard output, streamed) through the safe
// write with options. Read a band at a time, as many times as the format's passes need, unless a
// quarter turn, or standard output in the other order than the stream's, takes the whole image.
// Refusals (too many colours without --quantize), failed writes and the transparency a format
// drops are reported, naming the files as given. True when the output was written; given
// lackedDescriptors, a write that found no descriptor free is not reported but said there.
bool ConvertToBmpFormat(const BmpFile& reader, const std::string& input, const std::string& output,
                        const std::vector<Edit>& edits, const BmpWriteSettings& settings,
                        const WriteOptions& options, bool* lackedDescriptors);
