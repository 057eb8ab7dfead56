// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ThumbnailFile.h"

#include <QImage>
#include <filesystem>
#include <string>

// The sizes of the desktop's thumbnail cache, each a folder of its own.
enum class ThumbnailFolder { Normal, Large, XLarge, XXLarge };
// 128, 256, 512 and 1024: the longer side of the thumbnails in the folder.
int ThumbnailFolderSize(ThumbnailFolder folder);
// The smallest folder whose thumbnails have at least that many pixels, the largest beyond them.
ThumbnailFolder ThumbnailFolderFor(int devicePixels);

// The freedesktop thumbnail cache that file managers share: a thumbnail of a file is
// <root>/<size>/<MD5 of its URI>.png, current while its Thumb::URI is the file's and its
// Thumb::MTime the file's modification time; a file that could not be made into one has a
// current entry in <root>/fail/tavrio-<version>/, with why, so that it is not tried again until
// it changes. New files are written under a temporary name and renamed, 0600 in folders of 0700.
// Every function may be called from any thread.
class ThumbnailCache {
public:
    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails when that is not set (or not absolute).
    static std::filesystem::path defaultRoot();

    explicit ThumbnailCache(std::filesystem::path root = defaultRoot());

    const std::filesystem::path& root() const { return m_root; }
    // Where the thumbnail of the file of that URI is, or would be.
    std::filesystem::path pathFor(const std::string& uri, ThumbnailFolder folder) const;
    std::filesystem::path failurePathFor(const std::string& uri) const;

    struct Result {
        QImage image; // null when there is none
        bool failed = false;
        std::string why; // a failure's, for people
        bool madeNow = false;
        std::int64_t modified = 0; // the file's time it answers for, in seconds
    };
    // The file's current thumbnail of that size: the cached one, or else one made now and
    // written to the cache (a cache that cannot be written only goes without).
    Result thumbnail(const std::filesystem::path& file, ThumbnailFolder folder) const;

private:
    QImage currentImage(const std::filesystem::path& path, const ThumbnailSource& source) const;
    bool store(const BmpImage& thumbnail, const std::vector<PngText>& texts,
               const std::filesystem::path& path) const;

    std::filesystem::path m_root;
};
