// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailFile.h"

#include "BmpImage.h"
#include "FileUri.h"
#include "PngFile.h"
#include "Version.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A thumbnail is small: one thread makes it, and several are made at once.
PngWriteSettings ThumbnailSettings(const std::vector<PngText>& texts) {
    return {.compression = PngCompression::Default, .threads = 1, .partBytes = 0, .texts = texts};
}

} // namespace

std::optional<ThumbnailSource> ThumbnailSourceOf(const fs::path& path) {
    std::error_code error;
    // Normalising works on the text alone: /a/../b.bmp becomes /b.bmp, but symbolic links are not
    // followed. The URI therefore names the link, while stat below describes the file it leads to.
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    struct stat status {};
    if (error || ::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return ThumbnailSource{.uri = FileUri(absolute),
                           .modified = static_cast<std::int64_t>(status.st_mtim.tv_sec),
                           .bytes = static_cast<std::uint64_t>(status.st_size)};
}

// The picture's size comes from the caller because ThumbnailSource holds only what stat and the
// path tell. Numbers are written as plain decimal text.
std::vector<PngText> ThumbnailTexts(const ThumbnailSource& source, std::int32_t pictureWidth,
                                    std::int32_t pictureHeight) {
    return {
        {"Thumb::URI", source.uri},
        {"Thumb::MTime", std::to_string(source.modified)},
        {"Thumb::Size", std::to_string(source.bytes)},
        {"Thumb::Image::Width", std::to_string(pictureWidth)},
        {"Thumb::Image::Height", std::to_string(pictureHeight)},
        {"Software", std::string("Tavrio ") + kTavrioVersion},
    };
}

bool WriteThumbnailFile(const BmpImage& thumbnail, const std::vector<PngText>& texts,
                        const fs::path& path, WriteFailure& failure, const WriteOptions& options) {
    return WritePngFile(thumbnail, thumbnail.hasAlpha(), path, failure, options,
                        ThumbnailSettings(texts));
}

// Uses the same settings and alpha choice as WriteThumbnailFile, but takes no WriteOptions.
bool WriteThumbnailTo(const BmpImage& thumbnail, const std::vector<PngText>& texts, int fd,
                      WriteFailure& failure) {
    return WritePngTo(thumbnail, thumbnail.hasAlpha(), fd, failure, ThumbnailSettings(texts));
}
