// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The window opens a form the reader decodes whole: the picture painted as its profile makes
// it, and the title saying when a profile could not be applied.
#include "AppFixture.h"
#include "DecodedFormFiles.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "Translations.h"

#include <QImage>
#include <cstdlib>

namespace {

using DecodedForms = AppFixture;

constexpr int kSide = 64;

std::uint32_t Orange(std::int32_t, std::int32_t) {
    return 0xFFC06020u;
}

TEST_F(DecodedForms, AProfileIsAppliedToThePictureShownAndAMalformedOneIsSaid) {
    ASSERT_TRUE(start());
    setViewSize(400, 400);
    ASSERT_TRUE(
        document().open(writeBmp("swapped.bmp", WithEmbeddedProfile(kSide, kSide, Orange,
                                                                    RedGreenSwappedProfile())),
                        "swapped.bmp"));
    const QImage shot = grabView();
    const QRgb centre = shot.pixel(200, 200);
    // Red and green swapped back by the profile's transform to sRGB.
    EXPECT_LE(std::abs(qRed(centre) - 0x60), 3) << std::hex << centre;
    EXPECT_LE(std::abs(qGreen(centre) - 0xC0), 3) << std::hex << centre;
    EXPECT_LE(std::abs(qBlue(centre) - 0x20), 3) << std::hex << centre;
    EXPECT_EQ(windowTitle().find(L"Malformed"), std::wstring::npos);

    ASSERT_TRUE(document().open(
        writeBmp("malformed.bmp", WithEmbeddedProfile(kSide, kSide, Orange, Bytes(300, 7))),
        "malformed.bmp"));
    EXPECT_NE(windowTitle().find(L"Malformed colour profile"), std::wstring::npos)
        << std::string(windowTitle().begin(), windowTitle().end());
    EXPECT_EQ(grabView().pixel(200, 200), qRgb(0xC0, 0x60, 0x20));
}

// The title's words about a profile are in the user's language, as its others are.
TEST_F(DecodedForms, TheTitleSaysItInTheUsersLanguage) {
    UseTranslations(QLocale("de_DE"));
    ASSERT_TRUE(start());
    document().open(writeBmp("linked.bmp", WithLinkedProfile(kSide, kSide, Orange, "/etc/passwd")),
                    "linked.bmp");
    const std::wstring title = windowTitle();
    UseTranslations(QLocale::c());
    EXPECT_NE(title.find(L" | Nicht indiziert | Verknüpftes Farbprofil ignoriert]"),
              std::wstring::npos);
}

} // namespace
