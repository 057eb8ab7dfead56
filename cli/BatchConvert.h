// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpWriteSettings.h"
#include "ImageEdits.h"
#include "MissingRows.h"
#include "PictureFormat.h"
#include "PngWriter.h"

#include <string>
#include <vector>

struct BatchItem {
    std::string input;
    std::string output;
    PictureFormat format;
};

// Converts each input to its output after the same edits (PNG as png says, BMP as bmp), as
// ConvertFile does, on up to threads threads at once, and no more than the process's descriptors
// allow; a failure is reported and the others go on, and a file that finds no descriptor free waits
// for another to be closed. The files are handed to the disk as they are written and synced
// together at the end, then each folder. True when every file was written and synced.
bool ConvertBatch(const std::vector<BatchItem>& items, const std::vector<Edit>& edits,
                  unsigned threads, const PngWriteSettings& png = {},
                  const BmpWriteSettings& bmp = {}, MissingRows missingRows = MissingRows::Refused);
