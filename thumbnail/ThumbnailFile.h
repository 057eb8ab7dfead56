// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "PngWriter.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class BmpImage;

// What the desktop's thumbnail cache knows a picture's file by: its URI and its modification
// time in whole seconds (a thumbnail is current while the file's time is the same), and its size.
struct ThumbnailSource {
    std::string uri;
    std::int64_t modified = 0;
    std::uint64_t bytes = 0;
};
// The file at path as that, its time and size of the file a symbolic link leads to; nothing when
// it cannot be looked at.
std::optional<ThumbnailSource> ThumbnailSourceOf(const std::filesystem::path& path);

// The texts a thumbnail of source carries: Thumb::URI, Thumb::MTime, Thumb::Size, the picture's
// own size (Thumb::Image::Width and Height) and Software.
std::vector<PngText> ThumbnailTexts(const ThumbnailSource& source, std::int32_t pictureWidth,
                                    std::int32_t pictureHeight);

// The thumbnail as a PNG with those texts (RGBA when it has alpha), written whole or not at
// all; or, for fd, to an open descriptor.
bool WriteThumbnailFile(const BmpImage& thumbnail, const std::vector<PngText>& texts,
                        const std::filesystem::path& path, WriteFailure& failure,
                        const WriteOptions& options = {});
bool WriteThumbnailTo(const BmpImage& thumbnail, const std::vector<PngText>& texts, int fd,
                      WriteFailure& failure);
