// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "EditSet.h"
#include "PngWriter.h"

#include <filesystem>
#include <string>

class BmpFile;
class BmpImage;

// The picture as a PNG file, losslessly, top row first, in the smallest layout that holds its
// pixels (see PngColourChoice: grey, a palette of the picture's colours, RGB, or RGBA), each
// pixel's fourth byte read as its alpha when withAlpha; compressed on threads as settings say,
// and streamed: never the whole file in memory. Written whole or not at all, as a BMP save is
// (see WriteFileAtomically).
bool WritePngFile(const BmpImage& image, bool withAlpha, const std::filesystem::path& path,
                  WriteFailure& failure, const WriteOptions& options = {},
                  const PngWriteSettings& settings = {});
// The same bytes to an open descriptor (standard output, a pipe), with no temporary and no sync.
bool WritePngTo(const BmpImage& image, bool withAlpha, int fd, WriteFailure& failure,
                const PngWriteSettings& settings = {});
// What those functions write, described as a BMP file's description is: "[640x480 | 32bpp | PNG]"
// for RGBA, 24bpp for RGB, 8bpp for grey, and the bits of an index for a palette.
std::string PngDescription(const BmpImage& image, bool withAlpha);

// Whether reader's picture can be written as PNG a band at a time: every form but run-length,
// whose stream is decoded from its start.
bool CanWritePngBands(const BmpFile& reader);
// The same PNG of what reader's picture becomes after edits, read and converted a band at a
// time: the picture is never held whole either. The rows are read twice: first, as far as it
// takes, for the colours that choose the layout, then for the PNG. When the file
// changes under the read, the write fails and the old file at path stays.
bool WritePngBands(const BmpFile& reader, const EditSet& edits, const std::filesystem::path& path,
                   WriteFailure& failure, const WriteOptions& options = {},
                   const PngWriteSettings& settings = {});
bool WritePngBandsTo(const BmpFile& reader, const EditSet& edits, int fd, WriteFailure& failure,
                     const PngWriteSettings& settings = {});
