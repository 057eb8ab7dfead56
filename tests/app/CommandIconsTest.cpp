// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The commands' icons: the desktop theme's standard ones where it has them, else the built-in
// pictures, sharp at every scale and readable on light and dark bars.
#include "CommandIcons.h"

#include "AppFixture.h"
#include "ImageDocument.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr QRgb kThemeColour = 0xFF12E4A7; // a colour none of the built-in pictures has
// The standard names the test theme has: some with a toolbar button, some in menus only.
const std::set<std::string> kThemeNames = {"document-open",          "document-save-as",
                                           "object-flip-horizontal", "zoom-in",
                                           "document-print",         "edit-copy"};

// Sets the desktop's icon theme for one test and puts the previous one back afterwards.
class IconThemeScope {
public:
    IconThemeScope()
        : m_paths(QIcon::themeSearchPaths()), m_fallback(QIcon::fallbackSearchPaths()),
          m_name(QIcon::themeName()) {}
    ~IconThemeScope() {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setFallbackSearchPaths(m_fallback);
        QIcon::setThemeName(m_name);
    }
    // A theme named "test" under folder, its icons in kThemeColour at 16 and 32 pixels.
    void useTestTheme(const fs::path& folder) {
        const QString root = QString::fromStdString((folder / "test").string());
        QDir().mkpath(root);
        QFile index(root + "/index.theme");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Test\nDirectories=16x16/actions,32x32/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n\n"
                    "[32x32/actions]\nSize=32\nType=Fixed\n");
        index.close();
        for (const int size : {16, 32}) {
            const QString dir = root + QStringLiteral("/%1x%1/actions").arg(size);
            QDir().mkpath(dir);
            QImage picture(size, size, QImage::Format_ARGB32);
            picture.fill(kThemeColour);
            for (const std::string& name : kThemeNames) {
                ASSERT_TRUE(picture.save(dir + "/" + QString::fromStdString(name) + ".png"));
            }
        }
        QIcon::setThemeSearchPaths({QString::fromStdString(folder.string())});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("test"));
    }
    // No theme at all: nothing found under an empty folder.
    void useNoTheme(const fs::path& empty) {
        QIcon::setThemeSearchPaths({QString::fromStdString(empty.string())});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QString());
    }

private:
    QStringList m_paths, m_fallback;
    QString m_name;
};

class CommandIcons : public AppFixture {
protected:
    // The window with a picture open, so that every button is enabled and drawn in its colours.
    void startWithPicture() {
        ASSERT_TRUE(start());
        document().open(writeBmp("m.bmp", MarkedPicture(40, 30)), "m.bmp");
        mainWindow().show();
        QApplication::processEvents();
    }
    QToolBar* toolBar() const { return mainWindow().findChild<QToolBar*>(); }
    // How many pixels of the shot are the test theme's colour.
    static int themePixels(const QImage& shot) {
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                count += (shot.pixel(x, y) | 0xFF000000u) == kThemeColour;
            }
        }
        return count;
    }
    // The part of the toolbar's shot that the command's button covers.
    QImage buttonShot(const QImage& bar, const CommandRow& row) const {
        const QRect button =
            toolBar()->widgetForAction(mainWindow().action(row.command))->geometry();
        return bar.copy(button);
    }
    IconThemeScope m_theme;
};

TEST_F(CommandIcons, ThemeIconsWhereTheThemeHasThemTheBuiltInPicturesElsewhere) {
    m_theme.useTestTheme(m_folder / "icons");
    startWithPicture();
    const QImage bar = toolBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int buttons = 0;
    for (const CommandRow& row : CommandTable()) {
        const bool themed = row.icon != nullptr && kThemeNames.contains(row.icon);
        QAction* action = mainWindow().action(row.command);
        if (row.tooltip != nullptr) {
            ++buttons;
            const int pixels = themePixels(buttonShot(bar, row));
            if (themed) {
                // Most of the 16 x 16 icon, whatever the style draws around it.
                EXPECT_GE(pixels, 12 * 12) << row.icon;
            } else {
                EXPECT_EQ(pixels, 0) << row.tooltip;
                ASSERT_NE(row.picture, nullptr) << row.tooltip;
                EXPECT_EQ(action->icon().pixmap(QSize(16, 16), 1.0).toImage(),
                          BuiltInPicture(row.picture).pixmap(QSize(16, 16), 1.0).toImage())
                    << row.tooltip;
            }
        } else if (themed) { // a menu's item only
            EXPECT_EQ(action->icon().pixmap(QSize(16, 16), 1.0).toImage().pixel(8, 8), kThemeColour)
                << row.icon;
        } else if (row.picture == nullptr && row.menu != nullptr) {
            EXPECT_TRUE(action->icon().isNull()) << row.text; // not in the theme, no picture
        }
    }
    EXPECT_EQ(buttons, 11);
}

// The desktop changes its icon theme while the window is up: the buttons follow.
TEST_F(CommandIcons, ButtonsFollowTheDesktopsNewIconTheme) {
    m_theme.useNoTheme(m_folder / "no-icons");
    startWithPicture();
    const auto fromTheme = [this](Command command) {
        QApplication::processEvents();
        const QImage bar = toolBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return themePixels(buttonShot(bar, CommandRowOf(command))) > 0;
    };
    EXPECT_FALSE(fromTheme(Command::Open));
    m_theme.useTestTheme(m_folder / "icons");
    QEvent change(QEvent::ThemeChange); // what Qt sends the windows when the desktop's changes
    QApplication::sendEvent(&mainWindow(), &change);
    EXPECT_TRUE(fromTheme(Command::Open));
    EXPECT_TRUE(fromTheme(Command::FlipX));
    EXPECT_FALSE(fromTheme(Command::InvertRed)); // no standard name: its picture still
}

// The menus show icons as the desktop's style says: with them, or, where its menus have none
// (Qt::AA_DontShowIconsInMenus), without.
TEST_F(CommandIcons, MenusShowTheIconsUnlessTheDesktopHidesThem) {
    m_theme.useTestTheme(m_folder / "icons");
    startWithPicture();
    QMenu* file = mainWindow().menuBar()->actions().first()->menu();
    ASSERT_NE(file, nullptr);
    const bool before = QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus);
    for (const bool hidden : {false, true}) {
        QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, hidden);
        file->adjustSize();
        const QImage shot = file->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Open and Print are the File menu's items in the test theme.
        EXPECT_EQ(themePixels(shot) >= 2 * 12 * 12, !hidden) << hidden;
        if (hidden) {
            EXPECT_EQ(themePixels(shot), 0);
        }
    }
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, before);
}

TEST_F(CommandIcons, WithoutAThemeEveryButtonShowsItsPictureDrawnForTheScreensScale) {
    m_theme.useNoTheme(m_folder / "no-icons");
    startWithPicture();
    for (const CommandRow& row : CommandTable()) {
        if (row.tooltip == nullptr) {
            continue;
        }
        ASSERT_NE(row.picture, nullptr) << row.tooltip;
        const QIcon icon = mainWindow().action(row.command)->icon();
        QSvgRenderer art(QStringLiteral(":/pictures/%1.svg").arg(row.picture));
        ASSERT_TRUE(art.isValid()) << row.picture;
        const QImage single = icon.pixmap(QSize(16, 16), 1.0).toImage();
        for (const double ratio : {1.0, 1.5, 2.0}) {
            const QPixmap shown = icon.pixmap(QSize(16, 16), ratio);
            const int side = static_cast<int>(16 * ratio);
            EXPECT_EQ(shown.size(), QSize(side, side)) << row.picture << " " << ratio;
            EXPECT_EQ(shown.devicePixelRatio(), ratio);
            // The art itself drawn at the screen's size, not the 1x picture blown up.
            QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            art.render(&painter);
            painter.end();
            const QImage image = shown.toImage().convertToFormat(drawn.format());
            EXPECT_EQ(image, drawn) << row.picture << " " << ratio;
            if (ratio > 1) {
                EXPECT_NE(image, single.scaled(side, side).convertToFormat(drawn.format()));
                EXPECT_NE(image,
                          single.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(drawn.format()));
            }
        }
    }
}

// Luminance, 0 to 255.
int Luminance(QRgb colour) {
    return (qRed(colour) * 299 + qGreen(colour) * 587 + qBlue(colour) * 114) / 1000;
}

// Every built-in picture stands out along its whole edge on a dark bar and on a light one: near
// each pixel of its silhouette's rim there is one far from the bar's luminance.
TEST(BuiltInPictures, EdgesReadOnDarkAndLightBars) {
    std::vector<const char*> pictures;
    for (const CommandRow& row : CommandTable()) {
        if (row.picture != nullptr) {
            pictures.push_back(row.picture);
        }
    }
    ASSERT_EQ(pictures.size(), 11u);
    for (const char* name : pictures) {
        for (const double ratio : {1.0, 2.0}) {
            QImage art = BuiltInPicture(name)
                             .pixmap(QSize(16, 16), ratio)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
            art.setDevicePixelRatio(1); // laid on the bar pixel for pixel
            const int reach = static_cast<int>(2 * ratio);
            for (const QRgb bar : {qRgb(42, 42, 42), qRgb(239, 239, 239)}) {
                QImage shown(art.size(), QImage::Format_RGB32);
                shown.fill(bar);
                QPainter(&shown).drawImage(0, 0, art);
                int rim = 0, unread = 0;
                for (int y = 0; y < art.height(); ++y) {
                    for (int x = 0; x < art.width(); ++x) {
                        const auto clear = [&](int u, int v) {
                            return u < 0 || v < 0 || u >= art.width() || v >= art.height() ||
                                   qAlpha(art.pixel(u, v)) == 0;
                        };
                        if (clear(x, y) || !(clear(x - 1, y) || clear(x + 1, y) ||
                                             clear(x, y - 1) || clear(x, y + 1))) {
                            continue;
                        }
                        ++rim;
                        int contrast = 0;
                        for (int v = std::max(0, y - reach);
                             v <= std::min(art.height() - 1, y + reach); ++v) {
                            for (int u = std::max(0, x - reach);
                                 u <= std::min(art.width() - 1, x + reach); ++u) {
                                contrast =
                                    std::max(contrast, std::abs(Luminance(shown.pixel(u, v)) -
                                                                Luminance(bar)));
                            }
                        }
                        unread += contrast < 120;
                    }
                }
                EXPECT_GT(rim, 0) << name;
                EXPECT_EQ(unread, 0) << name << " at " << ratio << " on " << Luminance(bar);
            }
        }
    }
}

} // namespace
