// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Start-up: the command line, the settings file and the window icon.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "Program.h"
#include "RecentFiles.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QWidget>

namespace fs = std::filesystem;

namespace {

using Startup = AppFixture;

TEST_F(Startup, FileOnTheCommandLineIsOpenedAndShown) {
    const fs::path file = writeBmp("start.bmp", Picture3x2());
    // The path is passed as a single argument. ASSERT ends the test here if the program does not
    // start, since the checks below read the document and title of a running one.
    ASSERT_TRUE(start({file.wstring()}));
    ASSERT_TRUE(document().hasImage());
    EXPECT_EQ(windowTitle(),
              L"start.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed] - Tavrio");
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(Startup, MissingFileOnTheCommandLineIsRefusedAndTheWindowStays) {
    // A file that cannot be opened does not make the start fail: start() still returns true, and
    // the one message tells of the refusal.
    ASSERT_TRUE(start({(m_folder / "gone.bmp").wstring()}));
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    // The expected text is built from the bare name "gone.bmp", so a message giving the whole path
    // would fail here.
    EXPECT_EQ(m_prompts.messages[0].text, ImageDocument::refusalMessage("gone.bmp").toStdWString());
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_FALSE(document().hasImage());
    EXPECT_EQ(windowTitle(), L"Untitled - Tavrio");
}

TEST_F(Startup, OpenedFilesEnterTheRecentListInTheSettingsFile) {
    const fs::path first = writeBmp("first.bmp", Picture3x2());
    ASSERT_TRUE(start({first.wstring()}));
    // The first run ends before the second begins, so first.bmp can reach the second run's list
    // only by way of the settings.
    stop();
    const fs::path second = writeBmp("second.bmp", Picture3x2());
    ASSERT_TRUE(start({second.wstring()}));
    // The latest file comes first, ahead of the one carried over from the earlier run.
    EXPECT_EQ(recentFiles(), (std::vector<std::wstring>{second.wstring(), first.wstring()}));
    stop();

    const fs::path ini = settingsFile();
    ASSERT_TRUE(fs::exists(ini));
    // The temporary that data() points into lives until the end of this initialiser, by which time
    // the string has copied its bytes.
    const std::string text(reinterpret_cast<const char*>(ReadFile(ini).data()),
                           ReadFile(ini).size());
    // QSettings writes the spaces of a group's name as %20 in an INI file, so the group "Recent
    // File List" is searched for in that form.
    EXPECT_NE(text.find("[Recent%20File%20List]"), std::string::npos) << text;
    EXPECT_NE(text.find("File1=" + second.string()), std::string::npos) << text;
    EXPECT_NE(text.find("File2=" + first.string()), std::string::npos) << text;
}

// Only a picture that opened is one to open again.
TEST_F(Startup, AFileRefusedOnTheCommandLineDoesNotEnterTheRecentList) {
    const fs::path kept = writeBmp("kept.bmp", Picture3x2());
    // words.bmp is written while this table is built; missing.bmp is only named, and the folder is
    // the test's own.
    const struct {
        const char* file;
        fs::path path;
    } refused[] = {
        {.file = "missing", .path = m_folder / "missing.bmp"},
        {.file = "not a bitmap", .path = writeBmp("words.bmp", Bytes{'w', 'o', 'r', 'd', 's'})},
        {.file = "a folder", .path = m_folder.path()},
    };
    // One good picture goes in first, so the list is not empty and a refused path would show up as
    // a second entry or in place of this one.
    ASSERT_TRUE(start({kept.wstring()}));
    stop();
    for (const auto& r : refused) {
        ASSERT_TRUE(start({r.path.wstring()})) << r.file;
        EXPECT_EQ(m_prompts.messages.size(), 1u) << r.file;
        EXPECT_EQ(recentFiles(), std::vector<std::wstring>{kept.wstring()}) << r.file;
        stop();
        // The messages outlive stop(), so without this the second round would count two of them
        // instead of one.
        m_prompts.messages.clear();
    }
}

TEST_F(Startup, RecentListKeepsTenEntries) {
    ASSERT_TRUE(start());
    for (int i = 1; i <= 12; ++i) {
        std::string name = "f";
        name += std::to_string(i);
        name += ".bmp";
        // None of these files is written: the list takes a path without needing the file. After
        // twelve additions f1 and f2, the oldest, have dropped out, leaving f12 down to f3.
        AddToRecentFiles((m_folder / name).wstring());
    }
    const auto recent = recentFiles();
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent.front(), (m_folder / "f12.bmp").wstring());
    EXPECT_EQ(recent.back(), (m_folder / "f3.bmp").wstring());
}

QRgb IconPixel(const QIcon& icon, int size, QPoint at) {
    // The conversion gives every icon the same pixel format, whatever its pixmap had. The result
    // carries alpha, so comparing it with qRgb() also demands an opaque pixel.
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32).pixel(at);
}

TEST_F(Startup, IconFileInTheWorkingFolderIsTheWindowIcon) {
    fs::create_directories(m_folder / "res");
    QImage magenta(32, 32, QImage::Format_ARGB32);
    magenta.fill(QColor(255, 0, 255));
    ASSERT_TRUE(
        magenta.save(QString::fromStdString((m_folder / "res" / "Tavrio.ico").string()), "ICO"));
    // The icon file has to be in place before the start, as the window's icon is looked at right
    // after it.
    ASSERT_TRUE(start());
    EXPECT_EQ(IconPixel(mainWindow().windowIcon(), 32, {16, 16}), qRgb(255, 0, 255));
}

TEST_F(Startup, BuiltInIconWithoutAnIconFile) {
    ASSERT_TRUE(start());
    const QIcon icon = mainWindow().windowIcon();
    ASSERT_FALSE(icon.isNull());
    QImage builtIn;
    ASSERT_TRUE(builtIn.load(":/Tavrio.ico", "ICO"));
    // The first image of the group is 48 x 48; its middle is the picture's.
    EXPECT_EQ(IconPixel(icon, 48, {24, 24}),
              builtIn.convertToFormat(QImage::Format_ARGB32).pixel(24, 24));
    // Magenta is the colour of the icon file in the test above, so this tells the built-in picture
    // from that one.
    EXPECT_NE(IconPixel(icon, 48, {24, 24}), qRgb(255, 0, 255));
}

} // namespace

namespace {

TEST_F(Startup, TheFirstStartTakesOverTheEarlierSettingsOnce) {
    const fs::path earlier =
        m_folder / "config" / "Local AppWizard-Generated Applications" / "Tavrio.ini";
    fs::create_directories(earlier.parent_path());
    const fs::path pictures = m_folder / "Bilder";
    fs::create_directories(pictures);
    const std::string old =
        "[View]\nFitToWindow=1\n\n[File%20Dialogs]\nOpenFolder=" + pictures.string() + "/\n";
    m_folder.write(earlier, Bytes(old.begin(), old.end()));
    // The take-over needs a program without settings of its own; a file already here would make
    // the rest of the test meaningless.
    ASSERT_FALSE(fs::exists(settingsFile()));
    ASSERT_TRUE(start());
    EXPECT_TRUE(imageView().isFitToWindow());
    // The folder taken over shows in the file dialog's request, so Open is run to bring one about.
    run(Command::Open);
    ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
    EXPECT_EQ(m_prompts.fileRequests[0].initialFolder, pictures.wstring() + L"/");
    stop();
    EXPECT_TRUE(fs::exists(settingsFile()));
    EXPECT_EQ(ReadFile(earlier), Bytes(old.begin(), old.end())); // left as it was
    // Later starts read their own file only.
    const std::string changed = "[View]\nFitToWindow=0\n";
    // The earlier file now says 0 where the program's own settings hold the 1 taken over. Fit to
    // window staying on shows that the earlier file was not read again.
    m_folder.write(earlier, Bytes(changed.begin(), changed.end()));
    ASSERT_TRUE(start());
    EXPECT_TRUE(imageView().isFitToWindow());
}

} // namespace
