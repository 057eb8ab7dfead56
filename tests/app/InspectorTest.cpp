// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// View, Properties: the inspector's fields against what tavrio-cli's info --json says of the same
// files, its palette by the pixels painted, a click that copies, and how it follows the picture.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "InspectorDock.h"
#include "LittleEndian.h"
#include "MainWindow.h"
#include "PaletteGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <map>

namespace {

// 0x00RRGGBB as a swatch is painted.
QRgb Opaque(std::uint32_t rgb) {
    // QImage::pixel gives an RGB32 pixel with alpha FF, so a palette entry needs the same before
    // the two can be equal: 0x3A7FC0 becomes 0xFF3A7FC0.
    return 0xFF000000u | rgb;
}

// An 8-bpp file over six colours whose two rows hold indices 0 to 5 and 5 to 0.
BmpLayout Palette8Layout() {
    BmpLayout layout;
    layout.width = 6;
    layout.height = 2;
    layout.bitCount = 8;
    layout.palette = {0x102030, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x3A7FC0};
    // Left at 0, the count would mean the full 256 entries of an 8-bit palette.
    layout.clrUsed = 6;
    // Every index occurs, so the count of colours in use must come to 6, the same as the palette's
    // size.
    layout.pixels = PaddedRows({{5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5}});
    return layout;
}

// A 32-bpp V5 file with alpha whose colour space is an embedded profile, the profile's bytes
// after the pixels.
Bytes V5WithProfile() {
    BmpLayout layout = BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                                       {0x80112233, 0xFF445566});
    // Only the V5 header has the fields for intent and profile that are filled in below.
    layout.infoSize = kV5HeaderSize;
    Bytes file = BuildBmp(layout);
    // The header counts the profile's offset from its own start, not from the start of the file,
    // hence the subtraction. It must be taken before the resize, while the file still ends where
    // the profile will begin.
    const auto profileAt = static_cast<std::uint32_t>(file.size() - kFileHeaderSize);
    // The 16 bytes stand in as the profile. Their number must agree with the size stored below and
    // with the profile_size the case expects.
    file.resize(file.size() + 16, 0x55);
    // The file has just grown, so the total size in its file header is written again.
    StoreU32(file.data() + 2, static_cast<std::uint32_t>(file.size()));
    StoreU32(file.data() + kFileHeaderSize + 56, 0x4D424544); // "MBED"
    StoreU32(file.data() + kFileHeaderSize + 108, 4);         // images
    StoreU32(file.data() + kFileHeaderSize + 112, profileAt);
    StoreU32(file.data() + kFileHeaderSize + 116, 16);
    return file;
}

struct FileCase {
    const char* name;
    Bytes file;
    // Left empty, it is still compared: the inspector must then show no swatches at all.
    std::vector<std::uint32_t> palette = {}; // the swatches shown
    // The fields past info's that the file was made with.
    std::map<QString, QString> more;
};

std::vector<FileCase> FileCases() {
    // Long enough to be a BMP file at all.
    const std::vector<std::uint8_t> row = {3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0};
    BmpLayout os2 = PackedLayout(8, 16, 2, {row, row});
    // This header has no field for the number of colours used, which is why its case expects
    // colours_used to be empty.
    os2.infoSize = kCoreHeaderSize;
    BmpLayout fields565 = BitFieldsLayout(16, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0, 0x001F});
    return {
        {.name = "palette 8-bit",
         .file = BuildBmp(Palette8Layout()),
         .palette = Palette8Layout().palette,
         .more = {{"header_kind", "INFO"}, {"colours_used", "6"}, {"x_pixels_per_metre", "2835"}}},
        {.name = "palette 4-bit",
         .file = BuildBmp(PackedLayout(4, 4, 2, {{0, 1, 2, 3}, {3, 2, 1, 0}})),
         .palette = kPalette4,
         .more = {{"header_kind", "INFO"}, {"y_pixels_per_metre", "3780"}}},
        {.name = "bit fields 16-565",
         .file = BuildBmp(fields565),
         .more = {{"red_mask", "0x0000F800"},
                  {"green_mask", "0x000007E0"},
                  {"blue_mask", "0x0000001F"}}},
        {.name = "V5 with a profile",
         .file = V5WithProfile(),
         .more = {{"header_kind", "V5"},
                  {"red_mask", "0x00FF0000"},
                  {"colour_space", "MBED"},
                  {"intent", "4"},
                  {"profile_size", "16"}}},
        {.name = "OS/2 12-byte header",
         .file = BuildBmp(os2),
         .palette = kPalette4,
         .more = {{"header_kind", "OS/2 1.x"}, {"colours_used", ""}}},
    };
}

// What tavrio-cli's info --json says of the file.
QJsonObject InfoJson(const std::filesystem::path& file) {
    QProcess cli;
    cli.start(QStringLiteral(TAVRIO_CLI_PATH),
              {QStringLiteral("info"), QStringLiteral("--json"), QString::fromStdString(file)});
    // EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT. After a
    // failure the output parses to an empty object, which expectEveryFieldOfInfo catches by
    // looking for width.
    EXPECT_TRUE(cli.waitForFinished(20000));
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

// JSON's value as the inspector writes it: masks in hexadecimal.
QString ShownValue(const QString& key, const QJsonValue& value) {
    if (value.isBool()) {
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (value.isString()) {
        return value.toString();
    }
    // JSON numbers arrive as doubles, which hold whole numbers exactly up to 2^53, far beyond a
    // 32-bit header field. The value must not be negative.
    const auto number = static_cast<std::uint64_t>(value.toDouble());
    if (key.endsWith(u"_mask")) {
        // Only the digits are padded and put in capitals, not the prefix: 63488 is F800 in
        // hexadecimal and becomes 0x0000F800.
        return QStringLiteral("0x") + QString::number(number, 16).rightJustified(8, u'0').toUpper();
    }
    return QString::number(number);
}

class Inspector : public AppFixture {
protected:
    InspectorDock& inspector() const { return mainWindow().inspector(); }
    void openInspector() {
        // The command is a toggle, so running it on an open inspector would close it. The main
        // window must be shown already, or the dock counts as hidden even when it is open.
        if (!inspector().isVisible()) {
            run(Command::Properties);
        }
        QApplication::processEvents();
    }
    // The window with the file open in it and the inspector showing.
    void openWithInspector(const std::string& name, const Bytes& file) {
        // A failed ASSERT returns from this helper only, so a test that calls it has to check
        // HasFatalFailure before going on.
        ASSERT_TRUE(start());
        mainWindow().show();
        ASSERT_TRUE(document().open(writeBmp(name, file), QString::fromStdString(name)));
        openInspector();
    }
    // Every field tavrio-cli's info --json gives for file, with its value, in the inspector.
    void expectEveryFieldOfInfo(const std::filesystem::path& file) const {
        const QJsonObject json = InfoJson(file);
        // Without this an empty object would run the loop zero times and pass.
        ASSERT_TRUE(json.contains("width")) << "tavrio-cli refused it";
        for (auto field = json.begin(); field != json.end(); ++field) {
            // The inspector has the name under another key, file_name, which tests below check by
            // itself.
            if (field.key() != u"name") {
                EXPECT_EQ(shown(field.key()).toStdString(),
                          ShownValue(field.key(), field.value()).toStdString())
                    << field.key().toStdString();
            }
        }
    }
    // What a row shows once the event loop has turned.
    QString shown(const QString& key) const {
        // Events are handled first, so that updates still waiting in the queue reach the rows
        // before they are read.
        QApplication::processEvents();
        return inspector().value(key);
    }
    std::vector<std::uint32_t> shownPalette() const {
        QApplication::processEvents();
        return inspector().paletteGrid().colours();
    }
    // The colours in use once counted.
    QString countedColours() const {
        QElapsedTimer clock;
        clock.start();
        // The count arrives later than the picture. Each call of shown turns the event loop, and
        // the wait ends when the text changes or after 10 seconds. If time runs out, "counting..."
        // is returned and the caller's comparison fails.
        while (shown("colours_in_use") == tr("counting...") && clock.elapsed() < 10000) {
            QApplication::processEvents();
        }
        return shown("colours_in_use");
    }
    static QString tr(const char* text) { return QString::fromLatin1(text); }
};

TEST_F(Inspector, ShowsEveryFieldOfInfoJsonWithItsValueAndTheHeadersOtherFields) {
    ASSERT_TRUE(start());
    mainWindow().show();
    int number = 0;
    for (const FileCase& c : FileCases()) {
        SCOPED_TRACE(c.name);
        // The counter gives each case a file of its own, 1.bmp, 2.bmp and so on, while the
        // document goes by one name throughout.
        const std::filesystem::path file = writeBmp(std::to_string(++number) + ".bmp", c.file);
        ASSERT_TRUE(document().open(file, "f.bmp"));
        // This opens the inspector for the first case only. The later ones find it open and so
        // also check that it follows a newly opened file.
        openInspector();
        expectEveryFieldOfInfo(file);
        for (const auto& [key, value] : c.more) {
            EXPECT_EQ(shown(key).toStdString(), value.toStdString()) << key.toStdString();
        }
        EXPECT_EQ(shownPalette(), c.palette);
    }
}

TEST_F(Inspector, OpensOnTheHeaderWithWidthHeightBitsAndCompressionFirst) {
    ASSERT_TRUE(start());
    mainWindow().show();
    ASSERT_FALSE(inspector().isVisible());
    ASSERT_TRUE(document().open(writeBmp("p.bmp", BuildBmp(Palette8Layout())), "p.bmp"));
    run(Command::Properties);
    EXPECT_TRUE(inspector().isVisible());
    EXPECT_TRUE(mainWindow().action(Command::Properties)->isChecked());
    EXPECT_EQ(inspector().pages().currentIndex(), 0);
    const QTreeWidgetItem* header = inspector().fields().topLevelItem(0);
    ASSERT_GE(header->childCount(), 4);
    QStringList first;
    for (int i = 0; i < 4; ++i) {
        first.append(header->child(i)->text(0));
    }
    EXPECT_EQ(first.join(u' ').toStdString(), "width height bits_per_pixel compression");
    run(Command::Properties);
    EXPECT_FALSE(inspector().isVisible());
    EXPECT_FALSE(mainWindow().action(Command::Properties)->isChecked());
}

TEST_F(Inspector, PaintsEachPaletteEntryAsASwatchAndAClickCopiesItsValue) {
    ASSERT_TRUE(start());
    mainWindow().show();
    ASSERT_TRUE(document().open(writeBmp("p.bmp", BuildBmp(Palette8Layout())), "p.bmp"));
    openInspector();
    // The grid is on the second page, which has to be the current one for the grid to be laid out
    // and clicked.
    inspector().pages().setCurrentIndex(1);
    QApplication::processEvents();
    PaletteGrid& grid = inspector().paletteGrid();
    const QImage shot = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Swatch rectangles are in logical pixels and the grabbed image in device pixels, so points
    // are scaled by this ratio before a pixel is read.
    const qreal ratio = shot.devicePixelRatio();
    const std::vector<std::uint32_t> palette = Palette8Layout().palette;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Two pixels are taken off each side so that the samples, two corners and the centre, fall
        // well inside the swatch.
        const QRect swatch = grid.swatchRect(static_cast<int>(i)).adjusted(2, 2, -2, -2);
        for (const QPoint at : {swatch.topLeft(), swatch.center(), swatch.bottomRight()}) {
            EXPECT_EQ(shot.pixel(at * ratio), Opaque(palette[i])) << "entry " << i;
        }
    }
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.swatchRect(5).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "#3A7FC0");
    // A second click on another entry shows that the clipboard is replaced, and that leading
    // digits are kept as they are.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.swatchRect(0).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "#102030");
}

TEST_F(Inspector, FollowsNextAndPreviousAndTheEditsWhileTheFileFieldsStayTheFiles) {
    ASSERT_TRUE(start());
    mainWindow().show();
    const std::filesystem::path first = writeBmp("a.bmp", BuildBmp(Palette8Layout()));
    writeBmp("b.bmp", Picture3x2());
    ASSERT_TRUE(document().open(first, "a.bmp"));
    openInspector();
    EXPECT_EQ(shown("file_name").toStdString(), "a.bmp");
    EXPECT_EQ(countedColours().toStdString(), "6");

    run(Command::NextFile);
    EXPECT_EQ(shown("file_name").toStdString(), "b.bmp");
    expectEveryFieldOfInfo(m_folder / "b.bmp");
    EXPECT_TRUE(shownPalette().empty());
    EXPECT_EQ(countedColours().toStdString(), "6");

    run(Command::PreviousFile);
    EXPECT_EQ(shown("file_name").toStdString(), "a.bmp");
    run(Command::InvertRed);
    run(Command::RotateClockwise);
    EXPECT_EQ(shown("edits").toStdString(), "Invert Red, Rotate Clockwise");
    // A quarter turn swaps the sides of the 6 x 2 picture, while width below still gives the 6
    // stored in the file.
    EXPECT_EQ(shown("picture_size").toStdString(), "2 x 6");
    EXPECT_EQ(shown("width").toStdString(), "6");
    EXPECT_EQ(shownPalette(), Palette8Layout().palette);
    // Inverting a channel maps different colours to different colours and turning only moves
    // pixels, so the count stays at 6.
    EXPECT_EQ(countedColours().toStdString(), "6");
    // One undo for each of the two edits, after which the list must read none.
    run(Command::Undo);
    run(Command::Undo);
    EXPECT_EQ(shown("edits").toStdString(), "none");
}

// Closed, it leaves the pictures alone; opened, it shows the one there is now.
TEST_F(Inspector, CatchesUpWhenOpenedAfterThePictureChanged) {
    openWithInspector("a.bmp", BuildBmp(Palette8Layout()));
    ASSERT_FALSE(HasFatalFailure());
    run(Command::Properties);
    ASSERT_TRUE(document().open(writeBmp("b.bmp", Picture3x2()), "b.bmp"));
    // The edit is made while the inspector is closed as well, so on opening it must catch up with
    // both the new file and the change.
    run(Command::FlipX);
    run(Command::Properties);
    EXPECT_EQ(shown("file_name").toStdString(), "b.bmp");
    EXPECT_EQ(shown("edits").toStdString(), "Flip X");
}

// Saved, the picture's file is the one written: a BMP's fields are the new file's, a PNG has none.
TEST_F(Inspector, ShowsTheFileAPictureIsSavedAs) {
    openWithInspector("a.bmp", BuildBmp(Palette8Layout()));
    ASSERT_FALSE(HasFatalFailure());
    run(Command::InvertBlue);
    // The save asks for a file name, so the answer is queued before the command runs.
    m_prompts.fileAnswers = {(m_folder / "b.bmp").wstring()};
    run(Command::SaveBitmap);
    EXPECT_EQ(shown("file_name").toStdString(), "b.bmp");
    expectEveryFieldOfInfo(m_folder / "b.bmp");
    EXPECT_TRUE(shownPalette().empty());
    m_prompts.fileAnswers = {(m_folder / "c.png").wstring()};
    run(Command::SaveBitmap);
    EXPECT_EQ(shown("file_name").toStdString(), "c.png");
    // A field the inspector does not have reads as an empty string, so this shows that the width
    // of the BMP saved before is gone.
    EXPECT_EQ(shown("width").toStdString(), "");
    const QTreeWidgetItem* header = inspector().fields().topLevelItem(0);
    // The one child left is the message that explains why there are no fields.
    ASSERT_EQ(header->childCount(), 1);
    EXPECT_EQ(header->child(0)->text(0).toStdString(),
              "Its headers are not read: not a BMP file: it starts like a PNG image");
}

TEST_F(Inspector, SaysThatAPastedPictureHasNoFile) {
    ASSERT_TRUE(start());
    mainWindow().show();
    openInspector();
    document().adopt(LoadBytes(Picture3x2()), "Pasted");
    QApplication::processEvents();
    const QTreeWidgetItem* header = inspector().fields().topLevelItem(0);
    ASSERT_EQ(header->childCount(), 1);
    EXPECT_EQ(header->child(0)->text(0).toStdString(), "The picture was pasted: no file holds it.");
    // No name is left over from a file, yet the size and the colours, which come from the picture
    // itself, are still shown.
    EXPECT_EQ(shown("file_name").toStdString(), "");
    EXPECT_EQ(shown("picture_size").toStdString(), "3 x 2");
    EXPECT_EQ(countedColours().toStdString(), "6");
}

TEST_F(Inspector, ItsPlaceAndVisibilityAreRememberedWithTheWindow) {
    ASSERT_TRUE(start());
    mainWindow().show();
    run(Command::Properties);
    mainWindow().addDockWidget(Qt::LeftDockWidgetArea, &inspector()); // as the user drags it
    // The window is closed before the application is stopped, and the second start has to bring
    // the layout back from what was stored. The dock is moved to the left first, so that its place
    // is a chosen one.
    mainWindow().close();
    stop();
    ASSERT_TRUE(start());
    mainWindow().show();
    QApplication::processEvents();
    EXPECT_TRUE(inspector().isVisible());
    EXPECT_EQ(mainWindow().dockWidgetArea(&inspector()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(mainWindow().action(Command::Properties)->isChecked());
}

} // namespace
