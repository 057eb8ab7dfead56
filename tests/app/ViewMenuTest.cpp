// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The view's context menu, opened by a right-click through the window: its items, which of them
// can be chosen as the picture stands, and an item chosen in it.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>
#include <set>

namespace {

class ViewMenu : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    }

    // Right-clicked at a point of the viewport: the menu that pops up, or null.
    QMenu* open(QPoint at) const {
        QTest::mouseClick(mainWindow().windowHandle(), Qt::RightButton, {},
                          imageView().viewport()->mapTo(&mainWindow(), at));
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static void close(QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Escape);
        QApplication::processEvents();
    }
};

// "  &X\tCtrl+X" for an item in a submenu, "-" for a separator.
std::vector<QString> Texts(const QMenu& menu, const QString& indent = {}) {
    std::vector<QString> texts;
    for (QAction* item : menu.actions()) {
        if (item->menu() != nullptr) {
            texts.push_back(indent + item->text());
            const std::vector<QString> inner = Texts(*item->menu(), indent + "  ");
            texts.insert(texts.end(), inner.begin(), inner.end());
        } else if (item->isSeparator()) {
            texts.push_back(indent + "-");
        } else {
            const QString keys = item->shortcut().toString(QKeySequence::NativeText);
            texts.push_back(indent + item->text() + (keys.isEmpty() ? "" : "\t" + keys));
        }
    }
    return texts;
}

// The items of the menu itself (a submenu by its title) that can be chosen, '&'s left out.
std::set<QString> Enabled(const QMenu& menu) {
    std::set<QString> enabled;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator() && item->isEnabled()) {
            enabled.insert(QString(item->text()).remove('&'));
        }
    }
    return enabled;
}

TEST_F(ViewMenu, ARightClickShowsThePicturesCommandsAtThePointer) {
    QMenu* menu = open({120, 90});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Texts(*menu),
              (std::vector<QString>{"&Copy\tCtrl+C", "&Paste\tCtrl+V", "-", "Rotate",
                                    "  &Clockwise\tCtrl+Shift+Right",
                                    "  C&ounter-clockwise\tCtrl+Shift+Left", "Flip", "  &X\tCtrl+X",
                                    "  &Y\tCtrl+Y", "-", "&Save bitmap\tCtrl+S",
                                    "Move to &Trash\tDel", "-", "P&roperties\tAlt+Return",
                                    "Show in &Folder", "F&ull Screen\tF11"}));
    // Its corner at the pointer, where the desktop puts a menu with room below and right.
    EXPECT_EQ(menu->geometry().topLeft(), imageView().viewport()->mapToGlobal(QPoint(120, 90)));
    // The window's own actions: what the menu bar shows, with the same state.
    EXPECT_EQ(menu->actions().front(), mainWindow().action(Command::Copy));
    close(menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(ViewMenu, ItsItemsCanBeChosenAsThePictureStands) {
    const std::set<QString> withPicture = {"Copy",           "Rotate",        "Flip",
                                           "Save bitmap",    "Move to Trash", "Properties",
                                           "Show in Folder", "Full Screen"};
    std::set<QString> withClipboard = withPicture;
    withClipboard.insert("Paste");
    const struct {
        const char* state;
        std::function<void()> make;
        std::set<QString> enabled;
    } cases[] = {
        // The inspector says what there is, or that there is nothing.
        {.state = "no picture", .make = [] {}, .enabled = {"Properties", "Full Screen"}},
        {.state = "a picture",
         .make = [this] { document().open(writeBmp("p.bmp", MarkedPicture(30, 20)), "p.bmp"); },
         .enabled = withPicture},
        {.state = "an edited picture",
         .make = [this] { run(Command::FlipX); },
         .enabled = withPicture},
        {.state = "an edited picture copied",
         .make = [this] { run(Command::Copy); },
         .enabled = withClipboard},
        // Pasted: a picture of no file, which no folder holds and no trash takes.
        {.state = "a pasted picture",
         .make =
             [this] {
                 m_prompts.saveChangesAnswers = {QMessageBox::Discard};
                 run(Command::Paste);
             },
         .enabled = {"Copy", "Paste", "Rotate", "Flip", "Save bitmap", "Properties",
                     "Full Screen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        c.make();
        QMenu* menu = open({50, 50});
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Enabled(*menu), c.enabled);
        close(menu);
    }
    EXPECT_EQ(document().name(), "Pasted");
}

// Chosen with the mouse, an item does what the menu bar's does.
TEST_F(ViewMenu, AnItemChosenInItDoesItsCommand) {
    ASSERT_TRUE(document().open(writeBmp("p.bmp", MarkedPicture(30, 20)), "p.bmp"));
    const auto choose = [this](Command command) {
        QMenu* menu = open({60, 60});
        ASSERT_NE(menu, nullptr);
        QAction* item = mainWindow().action(command);
        QMenu* holder = menu;
        for (QAction* each : menu->actions()) {
            if (each->menu() != nullptr && each->menu()->actions().contains(item)) {
                // Into the submenu as the pointer goes: over its title, then onto the item.
                QTest::mouseMove(menu, menu->actionGeometry(each).center());
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(each).center());
                QApplication::processEvents();
                holder = each->menu();
            }
        }
        ASSERT_TRUE(holder->isVisible());
        QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(item).center());
        QApplication::processEvents();
    };
    choose(Command::RotateClockwise);
    EXPECT_EQ(document().image().width(), 20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    choose(Command::FullScreen);
    EXPECT_TRUE(mainWindow().windowState() & Qt::WindowFullScreen);
    choose(Command::FullScreen);
    EXPECT_FALSE(mainWindow().windowState() & Qt::WindowFullScreen);
}

} // namespace
