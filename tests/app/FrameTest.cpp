// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The main window: menus, keys, bars, prompts, tooltips, the lock panes and where it first opens.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "InspectorDock.h"
#include "MainWindow.h"
#include "Slideshow.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace {

using MainWindowTest = AppFixture;

// The menus as a person reads them: each menu's title, then its items with their keys, a
// submenu's items after its title, "-" for a separator.
std::vector<QString> MenuTexts(const MainWindow& window) {
    // Filled by the recursive read below and returned whole, so one comparison covers titles,
    // order, separators and keys together.
    std::vector<QString> texts;
    // A std::function rather than a plain auto lambda, because the body calls read itself for
    // submenus and so needs a name with a known type.
    std::function<void(QMenu*, const QString&)> read = [&](QMenu* menu, const QString& indent) {
        texts.push_back(indent + menu->title());
        for (QAction* item : menu->actions()) {
            if (item->menu() != nullptr) {
                // A submenu is tested for first and read with two more spaces, so that its title
                // lines up with its sibling items and its own items stand two further in: "  Flip"
                // is followed by "    &X".
                read(item->menu(), indent + "  ");
            } else if (item->isSeparator()) {
                texts.push_back(indent + "  -");
            } else {
                // Keys are spelled as the platform shows them and follow a tab. An item without a
                // key gets no tab at all, which is why Exit is expected as "  Exit" and nothing
                // more.
                const QString keys = item->shortcut().toString(QKeySequence::NativeText);
                texts.push_back(indent + "  " + item->text() + (keys.isEmpty() ? "" : "\t" + keys));
            }
        }
    };
    for (QAction* top : window.menuBar()->actions()) {
        // The menu pointer is used unchecked, so an entry put straight on the menu bar must open a
        // menu; a bare command there would break this walk and the one in MenuItems.
        read(top->menu(), "");
    }
    return texts;
}

// Every item of every menu, submenus' included.
std::vector<QAction*> MenuItems(const MainWindow& window) {
    // The pointers belong to the window and are good while it lives. They stand in the order a
    // person reads the menus.
    std::vector<QAction*> items;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            // The entry that opens a submenu is not itself returned, just what lies inside it, so
            // callers see commands and never a bare title such as Flip.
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

// The whole list is compared at once, so an item added, removed, moved, renamed or given another
// key fails here until the expected texts follow. The single entry under Recent Files holds
// because this test opens no file first.
TEST_F(MainWindowTest, MenusHoldTheirItemsInOrderWithMnemonicsAndKeys) {
    ASSERT_TRUE(start());
    const std::vector<QString> expected = {"&File",
                                           "  &Open...\tCtrl+O",
                                           "  &Recent Files",
                                           "    &Clear List",
                                           "  &Save bitmap\tCtrl+S",
                                           "  &Print...\tCtrl+P",
                                           "  &Next File\tSpace",
                                           "  &Previous File\tBackspace",
                                           "  -",
                                           "  Move to &Trash\tDel",
                                           "  Show in &Folder",
                                           "  -",
                                           "  Exit",
                                           "&Edit",
                                           "  &Undo\tCtrl+Z",
                                           "  &Redo\tCtrl+Shift+Z",
                                           "  -",
                                           "  &Copy\tCtrl+C",
                                           "  &Paste\tCtrl+V",
                                           "  -",
                                           "  Flip",
                                           "    &X\tCtrl+X",
                                           "    &Y\tCtrl+Y",
                                           "  Rotate",
                                           "    &Clockwise\tCtrl+Shift+Right",
                                           "    C&ounter-clockwise\tCtrl+Shift+Left",
                                           "  Invert",
                                           "    &Red\tCtrl+R",
                                           "    &Green\tCtrl+G",
                                           "    &Blue\tCtrl+B",
                                           "  Split...",
                                           "&View",
                                           "  Toolbar",
                                           "  Status Bar",
                                           "  P&roperties\tAlt+Return",
                                           "  &Thumbnails\tCtrl+F9",
                                           "  -",
                                           "  Zoom &In\tCtrl++",
                                           "  Zoom &Out\tCtrl+-",
                                           "  &Actual Size\tCtrl+0",
                                           "  &Fit to Window\tCtrl+F",
                                           "  -",
                                           "  F&ull Screen\tF11",
                                           "  &Slideshow\tF5",
                                           "  Slideshow Inter&val",
                                           "    &2 Seconds",
                                           "    &5 Seconds",
                                           "    1&0 Seconds",
                                           "    &30 Seconds",
                                           "&Help",
                                           "  &Keyboard Shortcuts",
                                           "  About Tavrio..."};
    EXPECT_EQ(MenuTexts(mainWindow()), expected);
}

// What a command visibly did: the picture's pixels, the zoom, and the file dialogs asked for.
struct Effect {
    // A copy of the picture's pixels, so that a later reset or edit cannot alter an Effect already
    // taken.
    std::vector<std::uint32_t> pixels;
    // Compared exactly, without a tolerance: both runs reach their zoom by the same steps from the
    // same start, so they must arrive at the same number.
    double zoom;
    bool fit;
    // A difference from a baseline, since the fixture's records of prompts grow throughout the
    // test. With two requests recorded at the reset and three afterwards, this is 1.
    std::size_t fileDialogs; // since the last reset
    QImage clipboard;
    bool fullScreen;
    std::size_t trashQuestions; // each answered Cancel
    std::size_t printDialogs;   // each cancelled
    bool inspector;
    bool thumbnails;
    bool slideshow;
    // Two effects are equal when all fields are. A new shortcut whose result shows in none of them
    // would be reported as a key that did nothing, so such a command needs a field of its own here
    // and a value in the effect lambda.
    friend bool operator==(const Effect&, const Effect&) = default;
};

// Each item with a key is run twice from the same prepared state, once by its key and once by
// triggering it. The key must change something, and both ways must end in equal Effects.
TEST_F(MainWindowTest, EveryShortcutTheMenuShowsDoesWhatItsItemDoes) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    const std::filesystem::path file = writeBmp("m.bmp", MarkedPicture(30, 20));
    writeBmp("n.bmp", MarkedPicture(20, 30)); // for Next and Previous File to go to
    // The three baselines live outside the lambdas because reset writes them and effect subtracts
    // them.
    std::size_t dialogsBefore = 0;
    std::size_t trashBefore = 0;
    std::size_t printsBefore = 0;
    const auto reset = [&] {
        printsBefore = m_prompts.printedLandscape.size();
        dialogsBefore = m_prompts.fileRequests.size();
        trashBefore = m_prompts.trashAsked.size();
        // What the item before may have left on is switched off here, so that one item's result
        // does not leak into the next one's starting state.
        mainWindow().slideshow().stop();
        mainWindow().leaveFullScreen();
        mainWindow().inspector().hide();
        // The command is a toggle, so it is run just when the mark is set; run regardless, it
        // would show the thumbnails on a reset that found them hidden. Fit to Window below is
        // treated the same way.
        if (mainWindow().action(Command::Thumbnails)->isChecked()) {
            run(Command::Thumbnails);
        }
        // Goes back to the same file, since Next File, Previous File, Paste or an edit may have
        // left another picture in the document.
        document().open(file, "m.bmp");
        if (imageView().isFitToWindow()) {
            run(Command::FitToWindow);
        }
        run(Command::ZoomIn); // so that Actual Size has something to do
        // An edit to undo, and one undone to redo; saved, so that nothing asks about it.
        run(Command::FlipX);
        // The flip stays as the step that Undo can take back; the invert is made and undone at
        // once so that Redo has a step as well. Without both, one of the two keys would have
        // nothing to change.
        run(Command::InvertRed);
        run(Command::Undo);
        // Comes after the edits and the undo, because an edit made later would leave the picture
        // modified again.
        document().history().setClean();
        QImage other(1, 1, QImage::Format_RGB32); // for Paste, and for Copy to replace
        other.fill(Qt::yellow);
        QApplication::clipboard()->setImage(other);
    };
    const auto effect = [&] {
        // The values are matched to the fields by position. Several neighbours share a type, such
        // as the trash and print counts or the closing bools, so two swapped lines would still
        // compile and merely make failures misleading.
        return Effect{AllPixels(document().image()),
                      imageView().zoom(),
                      imageView().isFitToWindow(),
                      m_prompts.fileRequests.size() - dialogsBefore,
                      QApplication::clipboard()->image(),
                      mainWindow().action(Command::FullScreen)->isChecked(),
                      m_prompts.trashAsked.size() - trashBefore,
                      m_prompts.printedLandscape.size() - printsBefore,
                      mainWindow().inspector().isVisible(),
                      mainWindow().action(Command::Thumbnails)->isChecked(),
                      mainWindow().slideshow().isOn()};
    };
    int shortcuts = 0;
    for (QAction* item : MenuItems(mainWindow())) {
        const QKeySequence keys = item->shortcut();
        // Items without a key, such as Exit and the slideshow intervals, have nothing to compare
        // and are passed over.
        if (keys.isEmpty()) {
            continue;
        }
        // Counted so that the test cannot pass by finding no shortcuts; the total is checked after
        // the loop.
        ++shortcuts;
        reset();
        const Effect before = effect();
        QTest::keySequence(&mainWindow(), keys);
        // Work the key has queued is let through before the result is taken. The same is done
        // after the trigger, so both results are read at the same stage.
        QApplication::processEvents();
        const Effect byKey = effect();
        // Prepared afresh, or the item would act on what the key left: a second Flip X would
        // restore the picture and a second Full Screen would leave it again, and the two results
        // would differ although both ways work.
        reset();
        item->trigger();
        QApplication::processEvents();
        // Needed beside the comparison below, since a key and an item that both did nothing would
        // agree.
        EXPECT_FALSE(byKey == before) << item->text().toStdString() << ": the key did nothing";
        EXPECT_TRUE(byKey == effect()) << item->text().toStdString();
    }
    // Open, Save, Print, Next, Previous, Undo, Redo, Copy, Paste, the two flips, the two turns, the
    // three inverts, the four zooms, Properties, Full Screen, Move to Trash, Thumbnails, Slideshow.
    EXPECT_EQ(shortcuts, 25);
}

// Follows one key through to the pixels, where the test above compares the key with its item. The
// picture is 5 wide, so a flip carries column 0 to column 4; row 1 is the middle of 3.
TEST_F(MainWindowTest, CtrlXFlipsTheImage) {
    ASSERT_TRUE(start());
    document().open(writeBmp("marked.bmp", MarkedPicture(5, 3)), "marked.bmp");
    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    // The byte is copied out rather than its address kept, because the flip changes the picture
    // that the address points into.
    const std::uint8_t leftBefore = *document().image().pixelAddress(0, 1);
    QTest::keyClick(&mainWindow(), Qt::Key_X, Qt::ControlModifier);
    QApplication::processEvents();
    // The white left column is now the right one.
    EXPECT_EQ(*document().image().pixelAddress(4, 1), leftBefore);
    // Rules out a row of one colour, for which the check above would hold without any flip.
    EXPECT_NE(*document().image().pixelAddress(0, 1), leftBefore);
}

// What works on a picture is disabled without one, in menus, on the toolbar and for its keys;
// Fit to Window can be chosen ahead of the first picture. Undo and Redo need a step to take.
TEST_F(MainWindowTest, CommandsThatNeedAPictureAreDisabledWithoutOne) {
    ASSERT_TRUE(start());
    // Kept as a set, so the order written here does not matter and the comparisons below show both
    // missing and surplus commands.
    const std::set<Command> needPicture = {Command::SaveBitmap,
                                           Command::Print,
                                           Command::NextFile,
                                           Command::PreviousFile,
                                           Command::MoveToTrash,
                                           Command::ShowInFolder,
                                           Command::Undo,
                                           Command::Redo,
                                           Command::Copy,
                                           Command::FlipX,
                                           Command::FlipY,
                                           Command::RotateClockwise,
                                           Command::RotateCounterClockwise,
                                           Command::InvertRed,
                                           Command::InvertGreen,
                                           Command::InvertBlue,
                                           Command::Split,
                                           Command::ZoomIn,
                                           Command::ZoomOut,
                                           Command::ActualSize,
                                           Command::Slideshow};
    // Built from the command table, so a newly added command takes part by itself: if it is
    // disabled without a picture it has to be named in the list above, or the first comparison
    // fails.
    std::set<Command> all;
    for (const CommandRow& row : CommandTable()) {
        all.insert(row.command);
    }
    // These follow the list and the clipboard instead.
    all.erase(Command::ClearRecentFiles);
    all.erase(Command::Paste);
    // Reads the actions anew at each call, which lets the same lambda serve before and after a
    // picture is opened. Commands taken out of all are left out here too.
    const auto enabled = [&] {
        std::set<Command> commands;
        for (const CommandRow& row : CommandTable()) {
            if (all.contains(row.command) && mainWindow().action(row.command)->isEnabled()) {
                commands.insert(row.command);
            }
        }
        return commands;
    };
    std::set<Command> withoutPicture;
    // The algorithm needs both ranges sorted by the same order, which two std::set of Command
    // give.
    std::set_difference(all.begin(), all.end(), needPicture.begin(), needPicture.end(),
                        std::inserter(withoutPicture, withoutPicture.end()));
    EXPECT_EQ(enabled(), withoutPicture);
    // Stated on its own because the comparison above merely follows the list: with Fit to Window
    // added to needPicture and disabled in the window, that one would still pass.
    EXPECT_TRUE(withoutPicture.contains(Command::FitToWindow));
    // The key of a disabled command does nothing either.
    mainWindow().show();
    // The key is sent to a window that is on screen, so that a missing request below comes from
    // the disabled command and not from a window that is not up yet.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    QTest::keyClick(&mainWindow(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m_prompts.fileRequests.empty());

    document().open(writeBmp("m.bmp", MarkedPicture(3, 3)), "m.bmp");
    // A newly opened picture has no history, so everything but Undo and Redo is expected enabled.
    // That includes Next File and Previous File, though this test has written just one picture.
    std::set<Command> nothingToUndo = all;
    nothingToUndo.erase(Command::Undo);
    nothingToUndo.erase(Command::Redo);
    EXPECT_EQ(enabled(), nothingToUndo);
    // One edit gives a step to undo and none to redo; undoing it turns both answers round.
    run(Command::FlipY);
    EXPECT_TRUE(mainWindow().action(Command::Undo)->isEnabled());
    EXPECT_FALSE(mainWindow().action(Command::Redo)->isEnabled());
    run(Command::Undo);
    EXPECT_FALSE(mainWindow().action(Command::Undo)->isEnabled());
    EXPECT_TRUE(mainWindow().action(Command::Redo)->isEnabled());
}

// The list names the items that can carry a mark, not those marked at the start. Besides the two
// bars and Fit to Window it holds Full Screen, Properties, Thumbnails, Slideshow and the four
// intervals.
TEST_F(MainWindowTest, OnlyTheBarTogglesAndFitToWindowCarryCheckMarks) {
    ASSERT_TRUE(start());
    const std::vector<QAction*> checked = {mainWindow().action(Command::Toolbar),
                                           mainWindow().action(Command::StatusBar),
                                           mainWindow().action(Command::FitToWindow),
                                           mainWindow().action(Command::FullScreen),
                                           mainWindow().action(Command::Properties),
                                           mainWindow().action(Command::Thumbnails),
                                           mainWindow().action(Command::Slideshow),
                                           mainWindow().action(Command::SlideshowEvery2Seconds),
                                           mainWindow().action(Command::SlideshowEvery5Seconds),
                                           mainWindow().action(Command::SlideshowEvery10Seconds),
                                           mainWindow().action(Command::SlideshowEvery30Seconds)};
    for (QAction* item : MenuItems(mainWindow())) {
        // A count of 1 means that the item is in the list, so the check works both ways: a listed
        // item must be checkable and an unlisted one must not be.
        EXPECT_EQ(item->isCheckable(), std::ranges::count(checked, item) == 1)
            << item->text().toStdString();
    }
    // Switched on by the command and off by its key, which shows that both act on the same mark.
    // No picture is open, so this also covers choosing it beforehand.
    run(Command::FitToWindow);
    EXPECT_TRUE(mainWindow().action(Command::FitToWindow)->isChecked());
    QTest::keyClick(&mainWindow(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(mainWindow().action(Command::FitToWindow)->isChecked());
}

TEST_F(MainWindowTest, ViewItemsHideAndShowTheBarsWithTheirCheckMarks) {
    ASSERT_TRUE(start());
    struct Bar {
        Command command;
        QWidget* widget;
    };
    // The toolbar is looked up by type without a name, which relies on the window having one
    // toolbar; with a second one the search could return either.
    const Bar bars[] = {
        {.command = Command::Toolbar, .widget = mainWindow().findChild<QToolBar*>()},
        {.command = Command::StatusBar, .widget = mainWindow().statusBar()}};
    for (const Bar& bar : bars) {
        ASSERT_NE(bar.widget, nullptr);
        QAction* item = mainWindow().action(bar.command);
        EXPECT_TRUE(item->isChecked());
        // Asks whether the bar would show if the window did, so the answer does not depend on the
        // window being on screen.
        EXPECT_TRUE(bar.widget->isVisibleTo(&mainWindow()));
        item->trigger();
        EXPECT_FALSE(bar.widget->isVisibleTo(&mainWindow()));
        EXPECT_FALSE(item->isChecked());
        // The second trigger also restores the starting state, so the toolbar is showing again
        // when its own toggle hides it after the loop.
        item->trigger();
        EXPECT_TRUE(bar.widget->isVisibleTo(&mainWindow()));
        EXPECT_TRUE(item->isChecked());
    }
    // Hidden from the toolbar area's own menu, the toolbar's item loses its mark too.
    mainWindow().findChild<QToolBar*>()->toggleViewAction()->trigger();
    EXPECT_FALSE(mainWindow().action(Command::Toolbar)->isChecked());
}

TEST_F(MainWindowTest, HighlightedItemShowsItsPromptThenReady) {
    ASSERT_TRUE(start());
    EXPECT_EQ(pane("message"), L"Ready");
    struct Row {
        Command command;
        std::wstring prompt;
    };
    const Row rows[] = {
        {.command = Command::FlipX, .prompt = L"Flips image horizontally"},
        {.command = Command::Open, .prompt = L"Open an existing image"},
        {.command = Command::StatusBar, .prompt = L"Show or hide the status bar"},
        {.command = Command::Split, .prompt = L"Split the picture into tiles written to a folder"}};
    for (const Row& row : rows) {
        // Calling hover() raises the signal that pointing at the item would, with no menu opened.
        // Flip X and Split are disabled at this point, no picture being open, and still have to
        // show their prompts.
        mainWindow().action(row.command)->hover();
        EXPECT_EQ(pane("message"), row.prompt);
    }
    QMenu* fileMenu = mainWindow().menuBar()->actions().front()->menu();
    // Sent by hand, since no menu was really opened. The item hovered last, Split, is in the Edit
    // menu, yet the closing of File brings Ready back: the message does not depend on which menu
    // closes.
    emit fileMenu->aboutToHide();
    EXPECT_EQ(pane("message"), L"Ready");
}

TEST_F(MainWindowTest, ALongPromptNeverWidensTheWindow) {
    ASSERT_TRUE(start());
    mainWindow().resize(500, 400);
    QApplication::processEvents();
    // The size is read back once the resize has been handled rather than taken to be 500 by 400,
    // so the test holds even where the window settles on another size.
    const QSize before = mainWindow().size();
    for (const Command command : {Command::ActualSize, Command::FitToWindow, Command::About}) {
        mainWindow().action(command)->hover();
        QApplication::processEvents();
        EXPECT_EQ(mainWindow().size(), before) << pane("message").size();
        // The minimum is checked as well as the size, because a larger minimum would widen the
        // window at a later layout even if it has not moved yet.
        EXPECT_LE(mainWindow().minimumSizeHint().width(), before.width());
    }
}

TEST_F(MainWindowTest, ToolbarButtonsInOrderEachWithItsTooltipAndName) {
    ASSERT_TRUE(start());
    QToolBar* toolBar = mainWindow().findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    std::vector<QString> buttons;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator()) {
            buttons.push_back("-");
            // A separator has no tool button, so it must be passed over before the cast below,
            // which would give null for it.
            continue;
        }
        buttons.push_back(action->toolTip());
        const auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        // The accessible name is what a screen reader reads out, so it has to carry the same words
        // as the tooltip.
        EXPECT_EQ(button->accessibleName(), action->toolTip());
    }
    EXPECT_EQ(buttons,
              (std::vector<QString>{"Open", "Save bitmap", "-", "Flip X", "Flip Y",
                                    "Rotate Clockwise", "Rotate Counter-clockwise", "Invert Red",
                                    "Invert Green", "Invert Blue", "Zoom In", "Zoom Out"}));
    EXPECT_EQ(toolBar->iconSize(), QSize(16, 16));
    EXPECT_TRUE(toolBar->isMovable());
    EXPECT_TRUE(toolBar->isFloatable());
    EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
    // Where the bar starts; the checks above it cover where a person may drag it.
    EXPECT_EQ(mainWindow().toolBarArea(toolBar), Qt::TopToolBarArea);
}

TEST_F(MainWindowTest, ToolbarButtonPromptAndCommand) {
    ASSERT_TRUE(start());
    document().open(writeBmp("m.bmp", MarkedPicture(3, 3)), "m.bmp"); // Save needs a picture
    QToolBar* toolBar = mainWindow().findChild<QToolBar*>();
    QWidget* button = toolBar->widgetForAction(mainWindow().action(Command::SaveBitmap));
    ASSERT_NE(button, nullptr);
    QTest::mouseMove(button);
    mainWindow().action(Command::SaveBitmap)->hover();
    EXPECT_EQ(pane("message"), L"Stores the bitmap");
    QEvent leave(QEvent::Leave);
    // The leave event is delivered directly and handled before the call returns, so the pane can
    // be read on the next line without waiting.
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(pane("message"), L"Ready");
    QTest::mouseClick(button, Qt::LeftButton); // the save dialog, answered Cancel
    // An ASSERT, because the next line indexes the first request and must not run on an empty
    // list.
    ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
    EXPECT_FALSE(m_prompts.fileRequests[0].open);
    QTest::mouseMove(&imageView()); // off the toolbar again, for the windows that come next
}

TEST_F(MainWindowTest, InvertPicturesShowTheChannelAndItsInverse) {
    ASSERT_TRUE(start());
    struct Picture {
        Command command;
        QRgb channel, inverse;
    };
    // The expected inverses are the full-strength opposites, not computed ones: green is drawn as
    // 0, 192, 0, whose exact inverse would be 255, 63, 255, yet 255, 0, 255 is expected.
    const Picture pictures[] = {
        {.command = Command::InvertRed, .channel = qRgb(255, 0, 0), .inverse = qRgb(0, 255, 255)},
        {.command = Command::InvertGreen, .channel = qRgb(0, 192, 0), .inverse = qRgb(255, 0, 255)},
        {.command = Command::InvertBlue,
         .channel = qRgb(0, 64, 255),
         .inverse = qRgb(255, 255, 0)}};
    for (const Picture& p : pictures) {
        // Asked for at 16 by 16 with a pixel ratio of 1.0, so that the coordinates below mean the
        // same points on a high-density screen.
        const QImage picture =
            mainWindow().action(p.command)->icon().pixmap(QSize(16, 16), 1.0).toImage();
        EXPECT_EQ(picture.pixel(5, 5), p.channel); // above the diagonal
        // The dividing line runs from lower left to upper right, near x + y = 15. The point 5, 5
        // adds up to 10 and lies on the channel's side; 11, 11 adds up to 22 and lies on the
        // inverse's.
        EXPECT_EQ(picture.pixel(11, 11), p.inverse);
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0); // the bar's own background shows through
    }
}

TEST_F(MainWindowTest, StatusBarHasTheMessagePlaceSizeZoomAndThreeLockPanesInOrder) {
    ASSERT_TRUE(start());
    std::vector<QString> names;
    // Labels and the zoom box; the bar's own size grip has no name. The transparency pane shows
    // only for a picture with alpha.
    for (QWidget* pane :
         mainWindow().statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden tells whether the pane itself was hidden, whatever the state of the window, so
        // the transparency pane drops out while the others stay.
        if (!pane->isHidden() && !pane->objectName().isEmpty()) {
            names.push_back(pane->objectName());
        }
    }
    EXPECT_EQ(names,
              (std::vector<QString>{"message", "place", "size", "zoom", "cap", "num", "scrl"}));
    EXPECT_EQ(pane("message"), L"Ready");
    // Offscreen there are no lock lights to read, so the lock panes stay empty.
    for (const char* lock : {"cap", "num", "scrl"}) {
        EXPECT_EQ(pane(lock), L"") << lock;
    }
}

TEST_F(MainWindowTest, LockPanesShowTheLightsThatAreOn) {
    ASSERT_TRUE(start());
    struct Case {
        KeyLockState lights;
        std::wstring cap, num, scrl;
    };
    const Case cases[] = {{.lights = {.capsLock = true}, .cap = L"CAP", .num = L"", .scrl = L""},
                          {.lights = {.numLock = true, .scrollLock = true},
                           .cap = L"",
                           .num = L"NUM",
                           .scrl = L"SCRL"},
                          {.lights = {.capsLock = true, .numLock = true, .scrollLock = true},
                           .cap = L"CAP",
                           .num = L"NUM",
                           .scrl = L"SCRL"},
                          {.lights = {}, .cap = L"", .num = L"", .scrl = L""}};
    for (const Case& c : cases) {
        // The lambda keeps a reference to the case, which is sound because the array outlives the
        // loop and the reader is replaced afterwards. The panes are read straight away, so setting
        // a reader has to refresh them by itself.
        mainWindow().setKeyLockReader([&c] { return std::optional<KeyLockState>(c.lights); });
        EXPECT_EQ(pane("cap"), c.cap);
        EXPECT_EQ(pane("num"), c.num);
        EXPECT_EQ(pane("scrl"), c.scrl);
    }
    // Each pane is as wide as its label, so that a light switched on is never cut off.
    mainWindow().setKeyLockReader([] { return std::optional<KeyLockState>({true, true, true}); });
    // Lets the status bar lay itself out for the new texts before the widths are measured.
    QApplication::processEvents();
    for (const char* lock : {"cap", "num", "scrl"}) {
        const QLabel* pane = mainWindow().findChild<QLabel*>(lock);
        // The room inside the frame is compared with the text's width, as the outer width would
        // count pixels that cannot hold letters.
        EXPECT_GE(pane->contentsRect().width(), pane->fontMetrics().horizontalAdvance(pane->text()))
            << lock;
    }
    // An empty optional means that the lights cannot be read, unlike a state with all of them off.
    // It follows the all-on state, so CAP has to be cleared and not merely left out.
    mainWindow().setKeyLockReader([] { return std::optional<KeyLockState>(); });
    EXPECT_EQ(pane("cap"), L"");
}

TEST_F(MainWindowTest, FirstStartOpensAtTwoThirdsOfTheScreenCentred) {
    ASSERT_TRUE(start());
    const QRect area = mainWindow().screen()->availableGeometry();
    const QRect shown = mainWindow().geometry();
    // Multiplied before dividing, as integer division drops the remainder: a width of 800 gives
    // 1600 / 3 = 533, while 800 / 3 * 2 would give 532.
    EXPECT_EQ(shown.size(), QSize(area.width() * 2 / 3, area.height() * 2 / 3));
    // Centres are compared in whole pixels, without tolerance. On a screen 800 wide, a window of
    // 533 placed at 133 covers 133 to 665 and has its centre at 399, as the screen's 0 to 799 has.
    EXPECT_EQ(shown.center().x(), area.center().x());
    EXPECT_EQ(shown.center().y(), area.center().y());
}

// In a Qt window title "[*]" is the place for the modified mark and is normally replaced, so a
// file name containing it has to be escaped to appear unchanged.
TEST_F(MainWindowTest, ANameWithTheModifiedMarkIsShownAsItIs) {
    ASSERT_TRUE(start());
    document().open(writeBmp("odd[*].bmp", MarkedPicture(3, 3)), "odd[*].bmp");
    ASSERT_NE(mainWindow().windowHandle(), nullptr);
    // Read from the native window's handle, which holds the title as displayed; the widget's own
    // windowTitle() would still hold the placeholder form. The name is 10 characters long, and
    // whatever follows it is not checked.
    EXPECT_EQ(mainWindow().windowHandle()->title().left(10), "odd[*].bmp");
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    ASSERT_TRUE(start());
    // No picture is open, so there is no unsaved edit to ask about. The window is closed but can
    // still be queried afterwards.
    run(Command::Exit);
    EXPECT_FALSE(mainWindow().isVisible());
}

} // namespace
