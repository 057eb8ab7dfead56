// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailCache.h"

#include "BmpFile.h"
#include "BmpImage.h"
#include "PathString.h"
#include "ThumbnailMaker.h"
#include "Version.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QString>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* FolderName(ThumbnailFolder folder) {
    switch (folder) {
    case ThumbnailFolder::Normal:
        return "normal";
    case ThumbnailFolder::Large:
        return "large";
    case ThumbnailFolder::XLarge:
        return "x-large";
    case ThumbnailFolder::XXLarge:
        break;
    }
    return "xx-large";
}

std::string Md5Name(const std::string& uri) {
    return QCryptographicHash::hash(QByteArray::fromStdString(uri), QCryptographicHash::Md5)
               .toHex()
               .toStdString() +
           ".png";
}

// Every missing folder of path, each private to the user; false when one cannot be made.
bool MakePrivateFolders(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : path) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    std::error_code error;
    return fs::is_directory(path, error);
}

// The thumbnail's pixels as Qt draws them: bottom-up rows turned top down, opaque ones opaque.
QImage ImageOf(const BmpImage& thumbnail) {
    QImage image(thumbnail.width(), thumbnail.height(),
                 thumbnail.hasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* row = thumbnail.pixelAddress(0, thumbnail.height() - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, row += 4) {
            out[x] = qRgba(row[2], row[1], row[0], thumbnail.hasAlpha() ? row[3] : 255);
        }
    }
    return image;
}

// The key of a failure's mark that says why the file gave no thumbnail.
constexpr const char* kRefusalKey = "Tavrio::Refusal";

// A cached file larger than the largest thumbnail's PNG can be is no thumbnail.
constexpr qint64 kLargestThumbnailFile = 16 << 20;

// The file's bytes, by its path's own bytes; empty when it cannot be read or is over most.
QByteArray FileBytesUpTo(const fs::path& path, qint64 most) {
    std::ifstream file(path, std::ios::binary);
    QByteArray bytes;
    char chunk[1 << 16];
    while (file && bytes.size() <= most) {
        file.read(chunk, sizeof chunk);
        bytes.append(chunk, file.gcount());
    }
    return bytes.size() > most ? QByteArray() : bytes;
}

} // namespace

int ThumbnailFolderSize(ThumbnailFolder folder) {
    return 128 << static_cast<int>(folder);
}

ThumbnailFolder ThumbnailFolderFor(int devicePixels) {
    for (const ThumbnailFolder folder :
         {ThumbnailFolder::Normal, ThumbnailFolder::Large, ThumbnailFolder::XLarge}) {
        if (devicePixels <= ThumbnailFolderSize(folder)) {
            return folder;
        }
    }
    return ThumbnailFolder::XXLarge;
}

fs::path ThumbnailCache::defaultRoot() {
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    const fs::path home = cache.isEmpty() || !QDir::isAbsolutePath(cache)
                              ? PathFromQString(QDir::homePath()) / ".cache"
                              : PathFromQString(cache);
    return home / "thumbnails";
}

ThumbnailCache::ThumbnailCache(fs::path root) : m_root(std::move(root)) {}

fs::path ThumbnailCache::pathFor(const std::string& uri, ThumbnailFolder folder) const {
    return m_root / FolderName(folder) / Md5Name(uri);
}

fs::path ThumbnailCache::failurePathFor(const std::string& uri) const {
    return m_root / "fail" / (std::string("tavrio-") + kTavrioVersion) / Md5Name(uri);
}

QImage ThumbnailCache::currentImage(const fs::path& path, const ThumbnailSource& source) const {
    QByteArray bytes = FileBytesUpTo(path, kLargestThumbnailFile);
    if (bytes.isEmpty()) {
        return {}; // none yet: nothing for the PNG reader to complain of
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    // The image's own texts: the reader's would part "Thumb::URI" at its first colon.
    QImage image = reader.read();
    if (image.text(QStringLiteral("Thumb::URI")).toStdString() != source.uri ||
        image.text(QStringLiteral("Thumb::MTime")) != QString::number(source.modified)) {
        return {};
    }
    return image;
}

bool ThumbnailCache::store(const BmpImage& thumbnail, const std::vector<PngText>& texts,
                           const fs::path& path) const {
    if (!MakePrivateFolders(path.parent_path())) {
        return false;
    }
    // A name of this process and write alone, in the same folder, so that the rename is atomic.
    static std::atomic<unsigned> written{0};
    const fs::path temporary =
        path.string() + ".tavrio-" + std::to_string(::getpid()) + "-" + std::to_string(written++);
    WriteFailure failure;
    const WriteOptions options{.durable = false,
                               .startWriteback = false,
                               .replaceNameOnly = true,
                               .checksNameFirst = false,
                               .syncLater = nullptr};
    if (!WriteThumbnailFile(thumbnail, texts, temporary, failure, options)) {
        return false;
    }
    if (::chmod(temporary.c_str(), 0600) != 0 ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

ThumbnailCache::Result ThumbnailCache::thumbnail(const fs::path& file,
                                                 ThumbnailFolder folder) const {
    Result result;
    // The time first: a file changed while it is read gives a thumbnail older than itself.
    const std::optional<ThumbnailSource> source = ThumbnailSourceOf(file);
    if (!source) {
        result.failed = true;
        result.why = "the file cannot be looked at";
        return result;
    }
    result.modified = source->modified;
    const fs::path path = pathFor(source->uri, folder);
    if (result.image = currentImage(path, *source); !result.image.isNull()) {
        return result;
    }
    const fs::path failurePath = failurePathFor(source->uri);
    if (const QImage mark = currentImage(failurePath, *source); !mark.isNull()) {
        result.failed = true;
        result.why = mark.text(QString::fromLatin1(kRefusalKey)).toStdString();
        return result;
    }
    const BmpFile reader(file, BmpFile::Reading::Bands);
    const BmpImage made = MakeThumbnail(reader, ThumbnailFolderSize(folder), result.why);
    const std::vector<PngText> texts = ThumbnailTexts(
        *source, reader.isLoaded() ? reader.width() : 0, reader.isLoaded() ? reader.height() : 0);
    if (!made.hasImage()) {
        result.failed = true;
        // A file that ran short of descriptors or memory is tried again another time.
        if (!reader.lackedDescriptors() && !reader.readFailedForMemory()) {
            BmpImage mark;
            const std::uint8_t transparent[4] = {0, 0, 0, 0};
            mark.createFromPixels(4, 1, 1, transparent);
            store(mark, {texts[0], texts[1], {kRefusalKey, result.why}}, failurePath);
        }
        return result;
    }
    result.image = ImageOf(made);
    result.madeNow = true;
    store(made, texts, path);
    return result;
}
