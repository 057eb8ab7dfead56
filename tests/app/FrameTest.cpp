// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The main window: menus, keys, bars, prompts, tooltips, the lock panes and where it first opens.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <map>

namespace {

using MainWindowTest = AppFixture;

// The menus as a person reads them: each menu's title, then its items with their keys, a
// submenu's items after its title, "-" for a separator.
std::vector<QString> MenuTexts(const MainWindow& window) {
    std::vector<QString> texts;
    std::function<void(QMenu*, const QString&)> read = [&](QMenu* menu, const QString& indent) {
        texts.push_back(indent + menu->title());
        for (QAction* item : menu->actions()) {
            if (item->menu() != nullptr) {
                read(item->menu(), indent + "  ");
            } else if (item->isSeparator()) {
                texts.push_back(indent + "  -");
            } else {
                const QString keys = item->shortcut().toString(QKeySequence::NativeText);
                texts.push_back(indent + "  " + item->text() + (keys.isEmpty() ? "" : "\t" + keys));
            }
        }
    };
    for (QAction* top : window.menuBar()->actions()) {
        read(top->menu(), "");
    }
    return texts;
}

// Every item of every menu, submenus' included.
std::vector<QAction*> MenuItems(const MainWindow& window) {
    std::vector<QAction*> items;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->menu() != nullptr) {
                collect(item->menu());
            } else if (!item->isSeparator()) {
                items.push_back(item);
            }
        }
    };
    for (QAction* top : window.menuBar()->actions()) {
        collect(top->menu());
    }
    return items;
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrderWithMnemonicsAndKeys) {
    ASSERT_TRUE(Start());
    const std::vector<QString> expected = {"&File",
                                           "  &Open...\tCtrl+O",
                                           "  &Save bitmap\tCtrl+S",
                                           "  &Next File\tSpace",
                                           "  &Previous File\tBackspace",
                                           "  -",
                                           "  Exit",
                                           "&Edit",
                                           "  Flip",
                                           "    &X\tCtrl+X",
                                           "    &Y\tCtrl+Y",
                                           "  Invert",
                                           "    &Red\tCtrl+R",
                                           "    &Green\tCtrl+G",
                                           "    &Blue\tCtrl+B",
                                           "  Split...",
                                           "&View",
                                           "  Toolbar",
                                           "  Status Bar",
                                           "  -",
                                           "  Zoom &In\tCtrl++",
                                           "  Zoom &Out\tCtrl+-",
                                           "  &Actual Size\tCtrl+0",
                                           "  &Fit to Window\tCtrl+F",
                                           "&Help",
                                           "  About Tavrio..."};
    EXPECT_EQ(MenuTexts(Window()), expected);
}

// What a command visibly did: the picture's pixels, the zoom, and the file dialogs asked for.
struct Effect {
    std::vector<std::uint32_t> pixels;
    double zoom;
    bool fit;
    std::size_t fileDialogs; // since the last reset
    friend bool operator==(const Effect&, const Effect&) = default;
};

TEST_F(MainWindowTest, EveryShortcutTheMenuShowsDoesWhatItsItemDoes) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    const std::filesystem::path file = WriteBmp("m.bmp", MarkedPicture(30, 20));
    WriteBmp("n.bmp", MarkedPicture(20, 30)); // for Next and Previous File to go to
    std::size_t dialogsBefore = 0;
    const auto reset = [&] {
        dialogsBefore = m_seam.fileRequests.size();
        Document().open(file, "m.bmp");
        if (View().isFitToWindow()) {
            Run(Command::FitToWindow);
        }
        Run(Command::ZoomIn); // so that Actual Size has something to do
    };
    const auto effect = [&] {
        return Effect{AllPixels(Document().image()), View().zoom(), View().isFitToWindow(),
                      m_seam.fileRequests.size() - dialogsBefore};
    };
    int shortcuts = 0;
    for (QAction* item : MenuItems(Window())) {
        const QKeySequence keys = item->shortcut();
        if (keys.isEmpty()) {
            continue;
        }
        ++shortcuts;
        reset();
        const Effect before = effect();
        QTest::keySequence(&Window(), keys);
        QApplication::processEvents();
        const Effect byKey = effect();
        reset();
        item->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(byKey == before) << item->text().toStdString() << ": the key did nothing";
        EXPECT_TRUE(byKey == effect()) << item->text().toStdString();
    }
    // Open, Save, Next, Previous, the two flips, the three inverts, the four zooms.
    EXPECT_EQ(shortcuts, 13);
}

TEST_F(MainWindowTest, CtrlXFlipsTheImage) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("marked.bmp", MarkedPicture(5, 3)), "marked.bmp");
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    const std::uint8_t leftBefore = *Document().image().GetPixelAddress(0, 1);
    QTest::keyClick(&Window(), Qt::Key_X, Qt::ControlModifier);
    QApplication::processEvents();
    // The white left column is now the right one.
    EXPECT_EQ(*Document().image().GetPixelAddress(4, 1), leftBefore);
    EXPECT_NE(*Document().image().GetPixelAddress(0, 1), leftBefore);
}

// Only Next and Previous File need an image; they are enabled as soon as one is open.
TEST_F(MainWindowTest, EveryCommandButNextAndPreviousIsEnabledWithoutAnImage) {
    ASSERT_TRUE(Start());
    const auto browsing = [&](QAction* action) {
        return action == Window().action(Command::NextFile) ||
               action == Window().action(Command::PreviousFile);
    };
    for (QAction* action : Window().findChildren<QAction*>()) {
        EXPECT_EQ(action->isEnabled(), !browsing(action)) << action->text().toStdString();
    }
    Document().open(WriteBmp("m.bmp", MarkedPicture(3, 3)), "m.bmp");
    for (QAction* action : Window().findChildren<QAction*>()) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
}

TEST_F(MainWindowTest, OnlyTheBarTogglesAndFitToWindowCarryCheckMarks) {
    ASSERT_TRUE(Start());
    const std::vector<QAction*> checked = {Window().action(Command::Toolbar),
                                           Window().action(Command::StatusBar),
                                           Window().action(Command::FitToWindow)};
    for (QAction* item : MenuItems(Window())) {
        EXPECT_EQ(item->isCheckable(), std::ranges::count(checked, item) == 1)
            << item->text().toStdString();
    }
    Run(Command::FitToWindow);
    EXPECT_TRUE(Window().action(Command::FitToWindow)->isChecked());
    QTest::keyClick(&Window(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(Window().action(Command::FitToWindow)->isChecked());
}

TEST_F(MainWindowTest, ViewItemsHideAndShowTheBarsWithTheirCheckMarks) {
    ASSERT_TRUE(Start());
    struct Bar {
        Command command;
        QWidget* widget;
    };
    for (const Bar& bar : {Bar{Command::Toolbar, Window().findChild<QToolBar*>()},
                           Bar{Command::StatusBar, Window().statusBar()}}) {
        ASSERT_NE(bar.widget, nullptr);
        QAction* item = Window().action(bar.command);
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(bar.widget->isVisibleTo(&Window()));
        item->trigger();
        EXPECT_FALSE(bar.widget->isVisibleTo(&Window()));
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(bar.widget->isVisibleTo(&Window()));
        EXPECT_TRUE(item->isChecked());
    }
    // Hidden from the toolbar area's own menu, the toolbar's item loses its mark too.
    Window().findChild<QToolBar*>()->toggleViewAction()->trigger();
    EXPECT_FALSE(Window().action(Command::Toolbar)->isChecked());
}

TEST_F(MainWindowTest, HighlightedItemShowsItsPromptThenReady) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Pane("message"), L"Ready");
    struct Row {
        Command command;
        std::wstring prompt;
    };
    for (const Row& row :
         {Row{Command::FlipX, L"Flips image horizontally"},
          Row{Command::Open, L"Open an existing image"},
          Row{Command::StatusBar, L"Show or hide the status bar"}, Row{Command::Split, L""}}) {
        Window().action(row.command)->hover();
        EXPECT_EQ(Pane("message"), row.prompt);
    }
    QMenu* fileMenu = Window().menuBar()->actions().front()->menu();
    emit fileMenu->aboutToHide();
    EXPECT_EQ(Pane("message"), L"Ready");
}

TEST_F(MainWindowTest, ALongPromptNeverWidensTheWindow) {
    ASSERT_TRUE(Start());
    Window().resize(500, 400);
    QApplication::processEvents();
    const QSize before = Window().size();
    for (const Command command : {Command::ActualSize, Command::FitToWindow, Command::About}) {
        Window().action(command)->hover();
        QApplication::processEvents();
        EXPECT_EQ(Window().size(), before) << Pane("message").size();
        EXPECT_LE(Window().minimumSizeHint().width(), before.width());
    }
}

TEST_F(MainWindowTest, ToolbarButtonsInOrderEachWithItsTooltipAndName) {
    ASSERT_TRUE(Start());
    QToolBar* toolBar = Window().findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    std::vector<QString> buttons;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator()) {
            buttons.push_back("-");
            continue;
        }
        buttons.push_back(action->toolTip());
        const auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName(), action->toolTip());
    }
    EXPECT_EQ(buttons,
              (std::vector<QString>{"Open", "Save bitmap", "-", "Flip X", "Flip Y", "Invert Red",
                                    "Invert Green", "Invert Blue", "Zoom In", "Zoom Out"}));
    EXPECT_EQ(toolBar->iconSize(), QSize(16, 15));
    EXPECT_TRUE(toolBar->isMovable());
    EXPECT_TRUE(toolBar->isFloatable());
    EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(Window().toolBarArea(toolBar), Qt::TopToolBarArea);
}

TEST_F(MainWindowTest, ToolbarButtonPromptAndCommand) {
    ASSERT_TRUE(Start());
    QToolBar* toolBar = Window().findChild<QToolBar*>();
    QWidget* button = toolBar->widgetForAction(Window().action(Command::SaveBitmap));
    ASSERT_NE(button, nullptr);
    QTest::mouseMove(button);
    Window().action(Command::SaveBitmap)->hover();
    EXPECT_EQ(Pane("message"), L"Stores the bitmap");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(Pane("message"), L"Ready");
    QTest::mouseClick(button, Qt::LeftButton); // the save dialog, answered Cancel
    ASSERT_EQ(m_seam.fileRequests.size(), 1u);
    EXPECT_FALSE(m_seam.fileRequests[0].open);
}

TEST_F(MainWindowTest, ToolbarPicturesComeFromTheBitmap) {
    ASSERT_TRUE(Start());
    struct Picture {
        Command command;
        QRgb middle;
    };
    for (const Picture& p : {Picture{Command::InvertRed, qRgb(255, 0, 0)},
                             Picture{Command::InvertGreen, qRgb(0, 128, 0)},
                             Picture{Command::InvertBlue, qRgb(0, 0, 255)}}) {
        const QImage picture = Window().action(p.command)->icon().pixmap(QSize(16, 15)).toImage();
        EXPECT_EQ(picture.pixel(8, 7) | 0xFF000000u, p.middle);
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0); // the light grey face shows through
    }
}

TEST_F(MainWindowTest, StatusBarHasTheMessageZoomAndThreeLockPanesInOrder) {
    ASSERT_TRUE(Start());
    std::vector<QString> names;
    for (QLabel* pane : Window().statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        names.push_back(pane->objectName());
    }
    EXPECT_EQ(names, (std::vector<QString>{"message", "zoom", "cap", "num", "scrl"}));
    EXPECT_EQ(Pane("message"), L"Ready");
    // Offscreen there are no lock lights to read, so the lock panes stay empty.
    for (const char* lock : {"cap", "num", "scrl"}) {
        EXPECT_EQ(Pane(lock), L"") << lock;
    }
}

TEST_F(MainWindowTest, LockPanesShowTheLightsThatAreOn) {
    ASSERT_TRUE(Start());
    struct Case {
        KeyLockState lights;
        std::wstring cap, num, scrl;
    };
    for (const Case& c :
         {Case{{true, false, false}, L"CAP", L"", L""},
          Case{{false, true, true}, L"", L"NUM", L"SCRL"},
          Case{{true, true, true}, L"CAP", L"NUM", L"SCRL"}, Case{{}, L"", L"", L""}}) {
        Window().setKeyLockReader([&c] { return std::optional<KeyLockState>(c.lights); });
        EXPECT_EQ(Pane("cap"), c.cap);
        EXPECT_EQ(Pane("num"), c.num);
        EXPECT_EQ(Pane("scrl"), c.scrl);
    }
    // Each pane is as wide as its label, so that a light switched on is never cut off.
    Window().setKeyLockReader([] { return std::optional<KeyLockState>({true, true, true}); });
    QApplication::processEvents();
    for (const char* lock : {"cap", "num", "scrl"}) {
        const QLabel* pane = Window().findChild<QLabel*>(lock);
        EXPECT_GE(pane->contentsRect().width(), pane->fontMetrics().horizontalAdvance(pane->text()))
            << lock;
    }
    Window().setKeyLockReader([] { return std::optional<KeyLockState>(); });
    EXPECT_EQ(Pane("cap"), L"");
}

TEST_F(MainWindowTest, FirstStartOpensAtTwoThirdsOfTheScreenCentred) {
    ASSERT_TRUE(Start());
    const QRect area = Window().screen()->availableGeometry();
    const QRect shown = Window().geometry();
    EXPECT_EQ(shown.size(), QSize(area.width() * 2 / 3, area.height() * 2 / 3));
    EXPECT_EQ(shown.center().x(), area.center().x());
    EXPECT_EQ(shown.center().y(), area.center().y());
}

TEST_F(MainWindowTest, ANameWithTheModifiedMarkIsShownAsItIs) {
    ASSERT_TRUE(Start());
    Document().open(WriteBmp("odd[*].bmp", MarkedPicture(3, 3)), "odd[*].bmp");
    ASSERT_NE(Window().windowHandle(), nullptr);
    EXPECT_EQ(Window().windowHandle()->title().left(10), "odd[*].bmp");
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    ASSERT_TRUE(Start());
    Run(Command::Exit);
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
