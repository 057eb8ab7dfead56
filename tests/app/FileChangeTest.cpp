// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The picture's file changed, replaced or removed by another program while it is shown: the
// view follows an unedited picture, an edited one is told about, and a save never replaces
// another program's file unasked.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "FileWatch.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Long enough for any change to be told many times over.
constexpr int kPatienceMs = 5000;
// Long enough for a change that is wrongly told to be told.
constexpr int kQuietWatchMs = 4 * FileWatch::kQuietMs;

// The ways other programs write a file.
enum class Change {
    RenamedOver,      // a new file renamed over it, as most programs save
    RewrittenInPlace, // opened, cut short and written again: the same file
};

constexpr std::int32_t kWidth = 400;
constexpr std::int32_t kHeight = 300;
// The colours of version v of the picture are CoordinateColour's with these bits inverted, so
// that a pixel on screen tells both which version it is from and where in the picture it is.
constexpr std::uint32_t kVersionBits[] = {0, 0xFFFFFF, 0x808080};

Bytes Version(int version) {
    return PictureOf(kWidth, kHeight, [version](std::int32_t x, std::int32_t y) {
        return CoordinateColour(x, y) ^ kVersionBits[version];
    });
}

// The picture's point that the view shows at point, were it the version given.
std::pair<std::int32_t, std::int32_t> PointShown(const QImage& view, QPoint point, int version) {
    return CoordinateOfColour((view.pixel(point) & 0xFFFFFF) ^ kVersionBits[version]);
}

// Whether the view, at 100 % and at the picture's top-left corner, shows the picture whose
// colours are CoordinateColour's with bits inverted.
bool ShowsPicture(const QImage& view, std::uint32_t bits) {
    for (const QPoint point : {QPoint(0, 0), QPoint(37, 21), QPoint(120, 50)}) {
        if ((view.pixel(point) & 0xFFFFFF) != (CoordinateColour(point.x(), point.y()) ^ bits)) {
            return false;
        }
    }
    return true;
}

class FileChanges : public AppFixture {
protected:
    // What another program does to file.
    void change(const fs::path& file, const Bytes& bytes, Change how) const {
        if (how == Change::RewrittenInPlace) {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            return;
        }
        const fs::path other = file.parent_path() / "other.bmp";
        m_folder.write(other.lexically_relative(m_folder.path()), bytes);
        fs::rename(other, file);
    }
    bool waitFor(const std::function<bool()>& done) const {
        return QTest::qWaitFor(done, kPatienceMs);
    }
    // Whether anything is read again or told within a while, as a change of the file would be.
    bool anythingHappens(const QSignalSpy& replaced) const {
        return QTest::qWaitFor([&] { return replaced.count() > 0 || !notice().empty(); },
                               kQuietWatchMs);
    }
    FileWatch& fileWatch() const { return *mainWindow().findChild<FileWatch*>(); }
};

const std::wstring kAlreadyExists = L"r.bmp already exists.\nDo you want to replace it?";
const std::wstring kChangedSince =
    L"r.bmp was changed by another program since it was opened. Replace it anyway?";

// Saving an edited picture over its file after another program changed it asks so, in place of
// "already exists"; No, the default, leaves the other program's file byte for byte.
TEST_F(FileChanges, SavingOverAFileAnotherProgramChangedAsksAndNoKeepsIt) {
    struct Case {
        const char* what;
        bool savedFirst; // the picture was saved as r.bmp, not opened from it
        std::optional<Change> change;
        std::wstring question;
    };
    const Case cases[] = {
        {.what = "untouched", .savedFirst = false, .change = {}, .question = kAlreadyExists},
        {.what = "renamed over",
         .savedFirst = false,
         .change = Change::RenamedOver,
         .question = kChangedSince},
        {.what = "rewritten in place",
         .savedFirst = false,
         .change = Change::RewrittenInPlace,
         .question = kChangedSince},
        {.what = "the file it was saved as, untouched",
         .savedFirst = true,
         .change = {},
         .question = kAlreadyExists},
        {.what = "renamed over the file it was saved as",
         .savedFirst = true,
         .change = Change::RenamedOver,
         .question = kChangedSince},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(start());
        const fs::path file = m_folder / "r.bmp";
        if (c.savedFirst) {
            mainWindow().open(writeBmp("first.bmp", Version(0)), MainWindow::Opening::Named);
            run(Command::FlipX);
            m_prompts.fileAnswers = {file.wstring()};
            run(Command::SaveBitmap);
            ASSERT_EQ(ReadFile(file), BlockBytes(document().image()));
        } else {
            mainWindow().open(writeBmp("r.bmp", Version(0)), MainWindow::Opening::Named);
        }
        run(Command::FlipY);
        if (c.change) {
            change(file, Version(1), *c.change);
        }
        const Bytes before = ReadFile(file);
        m_prompts.questionsAsked.clear();
        m_prompts.fileAnswers = {file.wstring()};
        m_prompts.questionAnswers = {}; // No, as a closed box or Escape gives
        run(Command::SaveBitmap);
        EXPECT_EQ(m_prompts.questionsAsked, std::vector<std::wstring>{c.question});
        EXPECT_EQ(ReadFile(file), before);
        EXPECT_TRUE(document().isModified());

        m_prompts.fileAnswers = {file.wstring()};
        m_prompts.questionAnswers = {QMessageBox::Yes};
        run(Command::SaveBitmap);
        EXPECT_EQ(ReadFile(file), BlockBytes(document().image()));
        EXPECT_FALSE(document().isModified());
        stop();
        fs::remove(file);
    }
}

// An unedited picture follows its file within a second, at the zoom and place it had, each time
// it changes: also when a new file is renamed over it (which ends a watch on the file itself),
// through a symbolic link, and under names that are not plain ASCII or not UTF-8.
TEST_F(FileChanges, AnOutsideChangeReloadsAnUneditedPictureAtItsZoomAndPlace) {
    fs::create_directories(m_folder / "real");
    fs::create_directories(m_folder / "Bilder-ä");
    struct Case {
        const char* what;
        fs::path opened;
        fs::path changed; // the file another program writes: opened, or where its link leads
        Change how;
    };
    const Case cases[] = {
        {.what = "renamed over", .opened = "r.bmp", .changed = "r.bmp", .how = Change::RenamedOver},
        {.what = "rewritten in place",
         .opened = "r.bmp",
         .changed = "r.bmp",
         .how = Change::RewrittenInPlace},
        {.what = "an accented folder and name",
         .opened = "Bilder-ä/café.bmp",
         .changed = "Bilder-ä/café.bmp",
         .how = Change::RenamedOver},
        {.what = "a name that is not UTF-8",
         .opened = "caf\xE9.bmp",
         .changed = "caf\xE9.bmp",
         .how = Change::RenamedOver},
        {.what = "a symbolic link to a file renamed over in another folder",
         .opened = "link.bmp",
         .changed = "real/r.bmp",
         .how = Change::RenamedOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path changed = writeBmp(c.changed, Version(0));
        if (c.opened != c.changed) {
            fs::create_symlink(changed, m_folder / c.opened);
        }
        ASSERT_TRUE(start());
        setViewSize(200, 150);
        mainWindow().open(m_folder / c.opened, MainWindow::Opening::Named);
        ASSERT_TRUE(document().hasImage());
        run(Command::ZoomIn);
        const double zoom = imageView().zoom();
        ASSERT_GT(zoom, 1);
        imageView().horizontalScrollBar()->setValue(150);
        imageView().verticalScrollBar()->setValue(90);
        const QPoint centre(100, 75);
        const auto place = PointShown(grabView(), centre, 0);
        ASSERT_GT(place.first, 0);
        for (const int version : {1, 2}) {
            change(changed, Version(version), c.how);
            ASSERT_TRUE(waitFor([&] {
                return PixelAt(document().image(), 0, 0) ==
                       (CoordinateColour(0, 0) ^ kVersionBits[version]);
            })) << "version "
                << version;
            EXPECT_EQ(imageView().zoom(), zoom);
            EXPECT_EQ(PointShown(grabView(), centre, version), place);
            EXPECT_FALSE(document().isModified());
            EXPECT_EQ(notice(), L"");
        }
        stop();
    }
}

// A program that writes the file in pieces is waited for: the picture is read once, whole.
TEST_F(FileChanges, AFileWrittenInPiecesIsReadOnceWhenItIsDone) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("r.bmp", Version(0));
    mainWindow().open(file, MainWindow::Opening::Named);
    QSignalSpy told(&fileWatch(), &FileWatch::changed);
    const Bytes whole = Version(1);
    const std::size_t piece = whole.size() / 4 + 1;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (std::size_t at = 0; at < whole.size(); at += piece) {
            out.write(reinterpret_cast<const char*>(whole.data() + at),
                      static_cast<std::streamsize>(std::min(piece, whole.size() - at)));
            out.flush();
            QTest::qWait(50); // a writer busy with the next piece, well within the quiet time
        }
    }
    ASSERT_TRUE(
        waitFor([&] { return BlockBytes(document().image()) == BlockBytes(LoadBytes(whole)); }));
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(notice(), L"");
}

// A file that cannot be read as it is now is told, and the picture stays until it can be.
TEST_F(FileChanges, AChangedFileThatCannotBeReadNowKeepsThePicture) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("r.bmp", Version(0));
    mainWindow().open(file, MainWindow::Opening::Named);
    const Bytes shown = BlockBytes(document().image());
    change(file, Bytes(100, 'x'), Change::RenamedOver);
    ASSERT_TRUE(waitFor([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), L"r.bmp was changed on disk and cannot be read now; the picture is still "
                        L"shown. (not a BMP file)");
    EXPECT_EQ(BlockBytes(document().image()), shown);
    change(file, Version(1), Change::RenamedOver);
    ASSERT_TRUE(waitFor([&] { return notice().empty(); }));
    EXPECT_EQ(BlockBytes(document().image()), BlockBytes(LoadBytes(Version(1))));
}

// An edited picture is never read over: the bar says that the file changed.
TEST_F(FileChanges, AnEditedPictureIsToldOfTheChangeAndKept) {
    ASSERT_TRUE(start());
    setViewSize(200, 150);
    const fs::path file = writeBmp("r.bmp", Version(0));
    mainWindow().open(file, MainWindow::Opening::Named);
    run(Command::InvertRed);
    const Bytes edited = BlockBytes(document().image());
    ASSERT_TRUE(ShowsPicture(grabView(), 0xFF0000));
    QSignalSpy replaced(&document(), &ImageDocument::imageReplaced);
    change(file, Version(1), Change::RenamedOver);
    ASSERT_TRUE(waitFor([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(),
              L"r.bmp was changed on disk by another program; the edited picture is still shown.");
    EXPECT_EQ(BlockBytes(document().image()), edited);
    EXPECT_TRUE(ShowsPicture(grabView(), 0xFF0000));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(replaced.count(), 0);
}

// A removed file is told, edited or not, and the picture stays on screen.
TEST_F(FileChanges, ARemovedFileIsToldAndThePictureStays) {
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "unedited");
        ASSERT_TRUE(start());
        setViewSize(200, 150);
        const fs::path file = writeBmp("photo.bmp", Version(0));
        mainWindow().open(file, MainWindow::Opening::Named);
        if (edited) {
            run(Command::InvertGreen);
        }
        const std::uint32_t bits = edited ? 0x00FF00 : 0;
        ASSERT_TRUE(ShowsPicture(grabView(), bits));
        fs::remove(file);
        ASSERT_TRUE(waitFor([&] { return !notice().empty(); }));
        EXPECT_EQ(notice(), L"photo.bmp has gone from its folder; the picture is still shown.");
        EXPECT_TRUE(ShowsPicture(grabView(), bits));
        EXPECT_EQ(document().isModified(), edited);
        // Written there anew, it is the picture's file again.
        writeBmp("photo.bmp", Version(1));
        if (edited) {
            ASSERT_TRUE(waitFor([&] { return notice().find(L"changed") != std::wstring::npos; }));
        } else {
            ASSERT_TRUE(waitFor([&] { return notice().empty(); }));
            EXPECT_TRUE(ShowsPicture(grabView(), kVersionBits[1]));
        }
        stop();
    }
}

// The window's own saves, over the file or under a new name, are no change by another program;
// a change after them is, to the file saved.
TEST_F(FileChanges, OwnSavesAreNotToldAndTheSavedFileIsWatched) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("r.bmp", Version(0));
    mainWindow().open(file, MainWindow::Opening::Named);
    QSignalSpy replaced(&document(), &ImageDocument::imageReplaced);
    run(Command::FlipX);
    m_prompts.fileAnswers = {file.wstring()};
    m_prompts.questionAnswers = {QMessageBox::Yes};
    run(Command::SaveBitmap);
    EXPECT_EQ(m_prompts.questionsAsked, std::vector<std::wstring>{kAlreadyExists});
    ASSERT_FALSE(document().isModified());
    EXPECT_FALSE(anythingHappens(replaced));

    const fs::path saved = m_folder / "saved.bmp";
    run(Command::FlipY);
    m_prompts.fileAnswers = {saved.wstring()};
    run(Command::SaveBitmap);
    ASSERT_EQ(document().imagePath(), saved);
    EXPECT_FALSE(anythingHappens(replaced));

    change(file, Version(2), Change::RenamedOver); // no longer the picture's file
    EXPECT_FALSE(anythingHappens(replaced));
    change(saved, Version(1), Change::RenamedOver);
    ASSERT_TRUE(waitFor([&] { return replaced.count() > 0; }));
    EXPECT_EQ(BlockBytes(document().image()), BlockBytes(LoadBytes(Version(1))));
}

// While a dialog is up the picture does not change under it; the change comes once it closes.
TEST_F(FileChanges, NothingIsReadAgainWhileADialogIsOpen) {
    ASSERT_TRUE(start());
    const fs::path file = writeBmp("r.bmp", Version(0));
    mainWindow().open(file, MainWindow::Opening::Named);
    QSignalSpy replaced(&document(), &ImageDocument::imageReplaced);
    bool readUnderTheDialog = true;
    WhenModalShows([&](QWidget* dialog) {
        change(file, Version(1), Change::RenamedOver);
        readUnderTheDialog = anythingHappens(replaced);
        qobject_cast<QDialog*>(dialog)->reject();
    });
    run(Command::About);
    EXPECT_FALSE(readUnderTheDialog);
    ASSERT_TRUE(waitFor([&] { return replaced.count() > 0; }));
    EXPECT_EQ(BlockBytes(document().image()), BlockBytes(LoadBytes(Version(1))));
}

} // namespace
