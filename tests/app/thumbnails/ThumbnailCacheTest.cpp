// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailCache.h"

#include "BmpFixtures.h"
#include "FileUri.h"
#include "ProcessRun.h"
#include "TempFolder.h"

#include <QImage>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The first line a program prints, without its newline.
std::string FirstLine(const fs::path& program, const std::vector<std::string>& arguments,
                      const TempFolder& scratch) {
    // Written over by each call, and kept in a folder apart from the one the pictures and
    // thumbnails are in.
    const fs::path out = scratch / "out.txt";
    RunProgram(program, arguments, {}, out);
    const Bytes bytes = ReadFile(out);
    const std::string text(bytes.begin(), bytes.end());
    // Without a newline find gives npos, and the whole text is returned; a program that prints
    // nothing gives an empty line.
    return text.substr(0, text.find('\n'));
}

// The mask drops the file's type and keeps the permissions with the set-id and sticky bits. A path
// that cannot be read gives 0, which equals none of the modes expected below.
unsigned PermissionsOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// An image that cannot be loaded has no texts, so a missing PNG gives an empty string here.
QString TextOf(const fs::path& png, const char* key) {
    return QImage(QString::fromStdString(png.string())).text(QString::fromLatin1(key));
}

// The name file managers give a file's thumbnail: the MD5 of the URI GLib gives it, by gio and
// md5sum, the peers.
TEST(ThumbnailCache, NamesAThumbnailByTheMd5OfTheUriFileManagersUse) {
    if (!fs::exists("/usr/bin/gio") || !fs::exists("/usr/bin/md5sum")) {
        GTEST_SKIP() << "gio or md5sum is not installed";
    }
    TempFolder folder, scratch;
    const ThumbnailCache cache(folder / "thumbnails");
    // Blanks, letters beyond ASCII, and ";" and "#", which have a meaning of their own in a URI:
    // wherever the encoding differs from GLib's, the hash differs too.
    for (const fs::path name : {"My Pictures/Bilder-ä/café.bmp", "plain.bmp", "a b;c#d.bmp"}) {
        const fs::path file = folder / name;
        fs::create_directories(file.parent_path());
        folder.write(name, Picture3x2());
        // The path is handed over as $0 rather than put into the script, so the shell does not
        // split it at blanks or read its signs. sed prints just what follows "uri: ".
        const std::string info =
            FirstLine("/usr/bin/sh",
                      {"-c", "gio info \"$0\" | sed -n 's/^uri: //p'", file.string()}, scratch);
        // The URIs are compared before their hashes, as two different MD5s would not show which
        // character was encoded otherwise.
        ASSERT_EQ(info, FileUri(file)) << name;
        // printf adds no newline, which would be hashed along with the URI.
        const std::string md5 =
            FirstLine("/usr/bin/sh", {"-c", "printf %s \"$0\" | md5sum", info}, scratch);
        // md5sum prints a file name after the hash, so only its 32 hex digits are taken.
        const fs::path expected = folder / "thumbnails" / "normal" / (md5.substr(0, 32) + ".png");
        EXPECT_EQ(cache.pathFor(FileUri(file), ThumbnailFolder::Normal), expected) << name;
        EXPECT_EQ(cache.pathFor(FileUri(file), ThumbnailFolder::Large).parent_path().filename(),
                  "large");
    }
}

// The folder taken is the smallest whose pictures are large enough: 128 still fits Normal, 144
// needs Large, and 600 is past the 512 of XLarge.
TEST(ThumbnailCache, FolderSizesForTheScreensPixels) {
    EXPECT_EQ(ThumbnailFolderFor(96), ThumbnailFolder::Normal);
    EXPECT_EQ(ThumbnailFolderFor(128), ThumbnailFolder::Normal);
    EXPECT_EQ(ThumbnailFolderFor(144), ThumbnailFolder::Large);
    EXPECT_EQ(ThumbnailFolderFor(192), ThumbnailFolder::Large);
    EXPECT_EQ(ThumbnailFolderFor(600), ThumbnailFolder::XXLarge);
    EXPECT_EQ(ThumbnailFolderSize(ThumbnailFolder::XLarge), 512);
}

// Made once and written as file managers write theirs; read back while current; made again
// once the file's time changes.
TEST(ThumbnailCache, WritesReadsBackAndRemakesWhenTheFileChanges) {
    TempFolder folder;
    const ThumbnailCache cache(folder / "cache" / "thumbnails");
    // One colour all over, so scaling cannot change it and any pixel tells which version of the
    // file a thumbnail was made from.
    const auto colour = [](std::uint32_t rgb) {
        return PictureOf(300, 150, [rgb](std::int32_t, std::int32_t) { return rgb; });
    };
    const fs::path file = folder.write("photo.bmp", colour(0xFF0000));
    const ThumbnailCache::Result made = cache.thumbnail(file, ThumbnailFolder::Normal);
    ASSERT_FALSE(made.image.isNull()) << made.why;
    EXPECT_TRUE(made.madeNow);
    // The longer side is brought to 128 and the other follows: 150 * 128 / 300 = 64.
    EXPECT_EQ(made.image.size(), QSize(128, 64));
    EXPECT_EQ(made.image.pixel(5, 5), 0xFFFF0000);
    const fs::path png = cache.pathFor(FileUri(file), ThumbnailFolder::Normal);
    ASSERT_TRUE(fs::exists(png));
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(TextOf(png, "Thumb::URI").toStdString(), FileUri(file));
    // Whole seconds, without the nanoseconds the file system may keep.
    EXPECT_EQ(TextOf(png, "Thumb::MTime"), QString::number(status.st_mtim.tv_sec));
    EXPECT_EQ(PermissionsOf(png), 0600u);
    // The folders normal, thumbnails and cache, from the inside out. The test made none of them,
    // so their modes are the cache's doing.
    for (const fs::path& made : {png.parent_path(), png.parent_path().parent_path(),
                                 png.parent_path().parent_path().parent_path()}) {
        EXPECT_EQ(PermissionsOf(made), 0700u) << made;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(png.parent_path()), fs::directory_iterator()),
              1); // no temporary left

    // Nothing changed in between, so this one has to come from the PNG.
    const ThumbnailCache::Result again = cache.thumbnail(file, ThumbnailFolder::Normal);
    EXPECT_FALSE(again.madeNow);
    EXPECT_EQ(again.image.pixel(5, 5), 0xFFFF0000);

    folder.write("photo.bmp", colour(0x0000FF));
    // The PNG notes the time in whole seconds. A file written twice within one second would carry
    // the same number and its old thumbnail would pass as current, so the time is moved on by ten.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(10));
    // Read again, as status still holds the time before the change.
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    const ThumbnailCache::Result remade = cache.thumbnail(file, ThumbnailFolder::Normal);
    EXPECT_TRUE(remade.madeNow);
    EXPECT_EQ(remade.image.pixel(5, 5), 0xFF0000FF);
    // Looked up at the same path as before: it comes from the file's URI, so the new thumbnail
    // takes the old one's place.
    EXPECT_EQ(TextOf(png, "Thumb::MTime"), QString::number(status.st_mtim.tv_sec));
}

// What a file manager wrote is taken as it is while it is current.
TEST(ThumbnailCache, TakesAnotherProgramsCurrentThumbnail) {
    TempFolder folder;
    const ThumbnailCache cache(folder / "thumbnails");
    const fs::path file = folder.write("photo.bmp", Picture3x2());
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    const fs::path png = cache.pathFor(FileUri(file), ThumbnailFolder::Large);
    // The cache has not been asked for a thumbnail yet, so the folder has to be made for save to
    // succeed.
    fs::create_directories(png.parent_path());
    // Neither the size nor the green is what the cache would make of the picture, so getting them
    // back proves that this PNG was read.
    QImage theirs(40, 20, QImage::Format_RGB32);
    theirs.fill(Qt::green);
    theirs.setText(QStringLiteral("Thumb::URI"), QString::fromStdString(FileUri(file)));
    theirs.setText(QStringLiteral("Thumb::MTime"), QString::number(status.st_mtim.tv_sec));
    ASSERT_TRUE(theirs.save(QString::fromStdString(png.string()), "png"));
    const ThumbnailCache::Result result = cache.thumbnail(file, ThumbnailFolder::Large);
    EXPECT_FALSE(result.madeNow);
    EXPECT_EQ(result.image.size(), QSize(40, 20));
    EXPECT_EQ(result.image.pixel(0, 0), 0xFF00FF00);
    // Another file's at that name is not current.
    theirs.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///elsewhere.bmp"));
    // The time noted still matches, and only the URI is another's, so the time alone must not make
    // a thumbnail current.
    ASSERT_TRUE(theirs.save(QString::fromStdString(png.string()), "png"));
    EXPECT_TRUE(cache.thumbnail(file, ThumbnailFolder::Large).madeNow);
}

// A refused file is noted under fail/, and not tried again while it is unchanged.
TEST(ThumbnailCache, NotesARefusedFileOnce) {
    TempFolder folder;
    const ThumbnailCache cache(folder / "thumbnails");
    // The first bytes are a GIF's, in spite of the name; the reason given below comes from them.
    const fs::path file = folder.write("junk.bmp", {'G', 'I', 'F', '8', '9', 'a', 1, 2});
    const ThumbnailCache::Result first = cache.thumbnail(file, ThumbnailFolder::Normal);
    EXPECT_TRUE(first.failed);
    EXPECT_EQ(first.why, "not a BMP file: it starts like a GIF image");
    const fs::path mark = cache.failurePathFor(FileUri(file));
    ASSERT_TRUE(fs::exists(mark));
    // Between fail/ and the mark lies one more folder, hence two steps up.
    EXPECT_EQ(mark.parent_path().parent_path().filename(), "fail");
    EXPECT_EQ(TextOf(mark, "Thumb::URI").toStdString(), FileUri(file));
    // A picture now, but of the same time: the mark is current, and the file is not read.
    const auto time = fs::last_write_time(file);
    folder.write("junk.bmp", Picture3x2());
    // Writing gave the file a new time; the old one is put back so that the mark still matches it.
    fs::last_write_time(file, time);
    const ThumbnailCache::Result second = cache.thumbnail(file, ThumbnailFolder::Normal);
    EXPECT_TRUE(second.failed);
    EXPECT_EQ(second.why, first.why); // from the mark
    EXPECT_FALSE(second.madeNow);
    // A refusal taken from the mark must not leave a thumbnail behind.
    EXPECT_FALSE(fs::exists(cache.pathFor(FileUri(file), ThumbnailFolder::Normal)));
    // Five seconds on, the mark is out of date; the file is read again and, now a picture, gets
    // its thumbnail.
    fs::last_write_time(file, time + std::chrono::seconds(5));
    EXPECT_TRUE(cache.thumbnail(file, ThumbnailFolder::Normal).madeNow);
}

} // namespace
