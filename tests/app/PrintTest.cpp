// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AppFixture.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "ProcessRun.h"

#include <QImage>
#include <cmath>

namespace fs = std::filesystem;

namespace {

// Prints a bitmap to a PDF through the window's print command, renders that PDF back to an image
// and measures where the ink landed. A PrintCase gives the picture's size and resolution and what
// the page should then show; the parameterised test builds the BMP, prints it, and passes the PDF
// through RenderedPage and then InkedRect. The print prompt takes its answer from a queue in
// m_prompts, so the queue has to be filled before the command runs. The last test leaves it empty
// to cancel.
constexpr int kRenderDpi = 96;
// Dark enough for InkedRect to find: qGray weighs it as (32 * 11 + 64 * 16 + 160 * 5) / 32 = 68,
// well under the limit of 200, while white paper gives 255.
constexpr QRgb kInk = 0xFF2040A0;

// The page as pdftoppm renders it at kRenderDpi.
QImage RenderedPage(const fs::path& pdf) {
    // Has no suffix because pdftoppm adds .png itself; with -singlefile it adds no page number
    // either, so the file read back is page.png.
    const fs::path png = pdf.parent_path() / "page";
    const std::vector<std::string> arguments = {
        "-singlefile", "-r", std::to_string(kRenderDpi), "-png", pdf.string(), png.string()};
    if (RunProgram("/usr/bin/pdftoppm", arguments, {}, pdf.parent_path() / "pdftoppm.out").status !=
        0) {
        // A null image, which the caller's isNull check turns into a failure before anything is
        // measured.
        return {};
    }
    return QImage(QString::fromStdString(png.string() + ".png"));
}

// The smallest rectangle that holds every pixel that is not paper.
QRect InkedRect(const QImage& page) {
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200) {
                // Uniting with a null QRect gives the other rectangle, so the first inked pixel
                // needs no special case; a blank page leaves the result empty.
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    return inked;
}

// Without a resolution 96 pixels make an inch, so 192 x 96 prints as 2 x 1 inches. 3780 pixels per
// metre is 3780 * 0.0254 = 96 per inch and 7559 is 192, so 96 x 288 prints as 1 x 1.5 inches. At
// 96 per inch, 4800 x 2400 would take 50 x 25 inches and has to shrink.
struct PrintCase {
    const char* name;
    std::int32_t width, height;
    std::int32_t xPerMetre, yPerMetre; // 0: none given
    double inchesWide, inchesHigh;     // as printed; 0: as wide or high as the printable area
    bool landscape;
};

class Printing : public AppFixture, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(Printing, ThePictureIsCentredAtItsOwnSizeOrShrunkToThePage) {
    const PrintCase& c = GetParam();
    BmpLayout layout;
    layout.width = c.width;
    layout.height = c.height;
    layout.xPelsPerMeter = c.xPerMetre;
    layout.yPelsPerMeter = c.yPerMetre;
    // The mask drops the alpha byte, which 24-bit rows do not hold. One solid colour makes the
    // inked rectangle the outline of the whole picture.
    layout.pixels = Rows24(std::vector<std::vector<std::uint32_t>>(
        c.height, std::vector<std::uint32_t>(c.width, kInk & 0xFFFFFF)));
    const fs::path file = writeBmp("p.bmp", BuildBmp(layout));
    ASSERT_TRUE(start({file.wstring()}));
    m_prompts.printAnswers = {(m_folder / "out.pdf").wstring()};
    run(Command::Print);
    // Exactly one entry: the prompt came up once, with the orientation already chosen from the
    // picture.
    ASSERT_EQ(m_prompts.printedLandscape, std::vector<bool>{c.landscape});
    const QImage page = RenderedPage(m_folder / "out.pdf");
    ASSERT_FALSE(page.isNull()) << "pdftoppm gave no page";
    EXPECT_EQ(page.width() > page.height(), c.landscape);
    const QRect inked = InkedRect(page);
    ASSERT_FALSE(inked.isEmpty());
    const QPoint middle = inked.center();
    EXPECT_NEAR(middle.x(), page.width() / 2, 2);
    EXPECT_NEAR(middle.y(), page.height() / 2, 2);
    if (c.inchesWide > 0) {
        // 2 inches are 192 rendered pixels; the margin of 2 allows for edges that fall between
        // pixels.
        EXPECT_NEAR(inked.width(), c.inchesWide * kRenderDpi, 2);
        EXPECT_NEAR(inked.height(), c.inchesHigh * kRenderDpi, 2);
    } else {
        // Shrunk: the side that hits the printable area first fills it, the shape kept.
        EXPECT_LT(inked.width(), page.width());
        EXPECT_GT(inked.width(), page.width() * 0.8);
        // 4800 / 2400 = 2 must survive the shrinking; a side rounded by one pixel, such as 1000 /
        // 501 = 1.996, still passes.
        EXPECT_NEAR(static_cast<double>(inked.width()) / inked.height(),
                    static_cast<double>(c.width) / c.height, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, Printing,
                         ::testing::Values(PrintCase{.name = "NoResolution",
                                                     .width = 192,
                                                     .height = 96,
                                                     .xPerMetre = 0,
                                                     .yPerMetre = 0,
                                                     .inchesWide = 2,
                                                     .inchesHigh = 1,
                                                     .landscape = true},
                                           PrintCase{.name = "FileResolution",
                                                     .width = 96,
                                                     .height = 288,
                                                     .xPerMetre = 3780,
                                                     .yPerMetre = 7559,
                                                     .inchesWide = 1,
                                                     .inchesHigh = 1.5,
                                                     .landscape = false},
                                           PrintCase{.name = "LargerThanThePage",
                                                     .width = 4800,
                                                     .height = 2400,
                                                     .xPerMetre = 0,
                                                     .yPerMetre = 0,
                                                     .inchesWide = 0,
                                                     .inchesHigh = 0,
                                                     .landscape = true}),
                         [](const auto& info) { return std::string(info.param.name); });

using PrintDialog = AppFixture;

TEST_F(PrintDialog, CancelPrintsNothing) {
    ASSERT_TRUE(start({writeBmp("p.bmp", MarkedPicture(4, 3)).wstring()}));
    // No print answer is queued, which the prompt gives back as Cancel.
    run(Command::Print);
    // The orientation is recorded when the prompt is shown, so a cancelled one counts too.
    EXPECT_EQ(m_prompts.printedLandscape.size(), 1u);
    EXPECT_FALSE(fs::exists(m_folder / "out.pdf"));
    EXPECT_TRUE(m_prompts.messages.empty());
}

} // namespace
