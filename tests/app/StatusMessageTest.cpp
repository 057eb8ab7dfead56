// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The status bar's message, whole in every language and at every window width down to the
// window's minimum; the permanent panes give way to it. Also run under QT_SCALE_FACTOR 1.5 and 2
// by their own ctest entries.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "Translations.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace fs = std::filesystem;

namespace {

// Each test leaves the program in English again, as the other tests expect it.
class StatusMessage : public AppFixture {
protected:
    ~StatusMessage() override { UseTranslations(QLocale::c()); }

    QLabel* label(const char* name) const { return mainWindow().findChild<QLabel*>(name); }
    // A label, or the zoom box.
    QWidget* paneNamed(const char* name) const { return mainWindow().findChild<QWidget*>(name); }

    // The message has the room its text takes, on as many lines as it breaks into, and no pane
    // covers it.
    void expectWhole(const QString& text) const {
        const QLabel* message = label("message");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), text);
        const QRect room = message->contentsRect();
        const QRect needed = message->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, text);
        EXPECT_LE(needed.width(), room.width()) << text.toStdString();
        EXPECT_LE(needed.height(), room.height()) << text.toStdString();
        for (const QWidget* pane : panes()) {
            if (pane->isVisible()) {
                EXPECT_FALSE(pane->geometry().intersects(message->geometry()))
                    << pane->objectName().toStdString() << ": " << text.toStdString();
            }
        }
    }

    // The permanent panes in the order they give way, the last first.
    std::vector<QWidget*> panes() const {
        std::vector<QWidget*> found;
        for (const char* name : {"zoom", "transparency", "place", "size", "cap", "num", "scrl"}) {
            found.push_back(paneNamed(name));
        }
        return found;
    }

    // A label's text fits; a box has the width it asks for.
    static bool IsWhole(const QWidget* pane) {
        if (const auto* text = qobject_cast<const QLabel*>(pane)) {
            return text->contentsRect().width() >=
                   text->fontMetrics().horizontalAdvance(text->text());
        }
        return pane->width() >= pane->sizeHint().width();
    }

    // Each pane shown is whole, and those shown are the ones that give way last.
    void expectPanesGiveWayInOrder() const {
        bool shown = true;
        for (const QWidget* pane : panes()) {
            if (pane->objectName() == "transparency") {
                continue; // shown with a picture with alpha only; none is open here
            }
            EXPECT_TRUE(shown || !pane->isVisible()) << pane->objectName().toStdString();
            shown = pane->isVisible();
            if (shown) {
                EXPECT_TRUE(IsWhole(pane)) << pane->objectName().toStdString();
            }
        }
    }
};

// "Read" and "Show" were all that showed of "Ready" and the prompts at twice the scale in German.
TEST_F(StatusMessage, IsWholeInEveryLanguageDownToTheSmallestWindow) {
    for (const char* locale : {"C", "de_DE", "fr_FR", "es_ES", "ru_RU", "zh_CN"}) {
        SCOPED_TRACE(locale);
        UseTranslations(QLocale(locale));
        ASSERT_TRUE(start());
        ASSERT_TRUE(document().open(writeBmp("p.bmp", MarkedPicture(640, 480)), "p.bmp"));
        const int smallest = mainWindow().minimumSizeHint().width();
        for (const int width : {smallest, smallest + 150, smallest + 300, 2000}) {
            SCOPED_TRACE(width);
            mainWindow().resize(width, 500);
            QApplication::processEvents();
            const QSize size = mainWindow().size();
            const int barHeight = mainWindow().statusBar()->height();
            expectWhole(MainWindow::tr("Ready"));
            expectPanesGiveWayInOrder();
            for (const CommandRow& row : CommandTable()) {
                if (row.menu == nullptr) {
                    continue;
                }
                mainWindow().action(row.command)->hover();
                QApplication::processEvents();
                expectWhole(CommandText(row.prompt));
                expectPanesGiveWayInOrder();
                EXPECT_EQ(mainWindow().size(), size) << row.prompt;
            }
            // The menu closed, the bar is as it was.
            emit mainWindow().menuBar()->actions().front()->menu()->aboutToHide();
            QApplication::processEvents();
            expectWhole(MainWindow::tr("Ready"));
            EXPECT_EQ(mainWindow().statusBar()->height(), barHeight);
        }
        // A window wide enough shows every pane.
        for (const QWidget* pane : panes()) {
            if (pane->objectName() != "transparency") {
                EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
            }
        }
        stop();
    }
}

// A picture with alpha adds its pane, which the lock lights give way to; the message keeps its
// room all the same.
TEST_F(StatusMessage, TheTransparencyPaneTakesTheRoomOfThoseThatGiveWayFirst) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("a.bmp", CoordinateAlphaFile(6, 7)), "a.bmp"));
    const QLabel* transparency = label("transparency");
    ASSERT_NE(transparency, nullptr);
    for (int width = mainWindow().minimumSizeHint().width(); width < 1200; width += 37) {
        mainWindow().resize(width, 500);
        QApplication::processEvents();
        expectWhole(MainWindow::tr("Ready"));
        bool shown = true;
        for (const QWidget* pane : panes()) {
            EXPECT_TRUE(shown || !pane->isVisible()) << pane->objectName().toStdString();
            shown = pane->isVisible();
        }
    }
    EXPECT_TRUE(transparency->isVisible());
    EXPECT_TRUE(label("scrl")->isVisible());
}

// The path of a recent file, shown as its item is highlighted, keeps one line: where it is wider
// than the bar, its middle gives way.
TEST_F(StatusMessage, ARecentPathWiderThanTheBarIsShortenedInItsMiddle) {
    const fs::path folder =
        fs::path(std::string(120, 'a')) / std::string(120, 'b') / std::string(120, 'c');
    fs::create_directories(m_folder.path() / folder);
    const fs::path file = writeBmp((folder / "deep.bmp").string(), MarkedPicture(3, 3));
    ASSERT_TRUE(start({file.wstring()}));
    const int barHeight = mainWindow().statusBar()->height();
    QMenu* recent = nullptr;
    for (QObject* owner : mainWindow().action(Command::ClearRecentFiles)->associatedObjects()) {
        recent = recent != nullptr ? recent : qobject_cast<QMenu*>(owner);
    }
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_GT(recent->actions().size(), 1);
    recent->actions().front()->hover();
    QApplication::processEvents();
    const QLabel* message = label("message");
    const QString shown = message->text();
    const QString path = QString::fromStdString(file.string());
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(path.startsWith(shown.left(shown.indexOf(QChar(0x2026)))));
    EXPECT_TRUE(shown.endsWith("/deep.bmp")) << shown.toStdString();
    EXPECT_LE(message->fontMetrics().horizontalAdvance(shown), message->contentsRect().width());
    EXPECT_EQ(mainWindow().statusBar()->height(), barHeight);
}

} // namespace
