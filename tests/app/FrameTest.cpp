// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The main window: menu, bars, prompts and tooltips.
#include "AppFixture.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "TavrioApp.h"
#include "TavrioDoc.h"
#include "TavrioView.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <map>

namespace {

using MainWindow = AppFixture;

// What a command visibly did: the picture's pixels, the zoom, and the file dialogs asked for.
struct Effect {
    std::vector<std::uint32_t> pixels;
    double zoom;
    bool fit;
    std::size_t fileDialogs; // since the last reset
    friend bool operator==(const Effect&, const Effect&) = default;
};

TEST_F(MainWindow, EveryShortcutTheMenuShowsDoesWhatItsItemDoes) {
    ASSERT_TRUE(Start());
    QWidget* window = Frame().GetSafeHwnd();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const std::filesystem::path file = WriteBmp("m.bmp", MarkedPicture(30, 20));
    WriteBmp("n.bmp", MarkedPicture(20, 30)); // for Next and Previous File to go to
    std::size_t dialogsBefore = 0;
    const auto reset = [&] {
        dialogsBefore = m_seam.fileRequests.size();
        Document().OpenImage(file.wstring(), L"m.bmp");
        if (View().IsFitToWindow()) {
            Command(ID_ZOOM_FIT);
        }
        Command(ID_ZOOM_IN); // so that Actual Size has something to do
    };
    const auto effect = [&] {
        return Effect{AllPixels(Document().m_image), View().GetZoom(), View().IsFitToWindow(),
                      m_seam.fileRequests.size() - dialogsBefore};
    };
    int shortcuts = 0;
    for (QAction* action : window->findChildren<QAction*>()) {
        const QString text = action->text();
        if (action->menu() != nullptr || !text.contains('\t') ||
            qobject_cast<QMenu*>(action->parent()) == nullptr) {
            continue;
        }
        ++shortcuts;
        const QKeySequence keys = QKeySequence::fromString(text.section('\t', 1));
        ASSERT_EQ(keys.count(), 1) << text.toStdString();
        reset();
        const Effect before = effect();
        QTest::keySequence(window, keys);
        QApplication::processEvents();
        const Effect byKey = effect();
        reset();
        emit qobject_cast<QMenu*>(action->parent())->aboutToShow(); // as opening the menu does
        action->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(byKey == before) << text.toStdString() << ": the key did nothing";
        EXPECT_TRUE(byKey == effect()) << text.toStdString();
    }
    // Open, Save, Next, Previous, the two flips, the three inverts, the four zooms.
    EXPECT_EQ(shortcuts, 13);
}

// Only Next and Previous File need an image; they are enabled once one is open.
TEST_F(MainWindow, EveryCommandButNextAndPreviousIsEnabledWithoutAnImage) {
    ASSERT_TRUE(Start());
    const auto browsing = [](QAction* action) {
        const unsigned id = action->data().toUInt();
        return id == ID_FILE_NEXT || id == ID_FILE_PREVIOUS;
    };
    for (QAction* action : Frame().GetSafeHwnd()->findChildren<QAction*>()) {
        EXPECT_EQ(action->isEnabled(), !browsing(action)) << action->text().toStdString();
    }
    Document().OpenImage(WriteBmp("m.bmp", MarkedPicture(3, 3)).wstring(), L"m.bmp");
    Frame().UpdateCmdUI();
    for (QAction* action : Frame().GetSafeHwnd()->findChildren<QAction*>()) {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
}

TEST_F(MainWindow, OnlyTheBarTogglesAndFitToWindowCarryCheckMarks) {
    ASSERT_TRUE(Start());
    for (QAction* action : Frame().GetSafeHwnd()->findChildren<QAction*>()) {
        const unsigned id = action->data().toUInt();
        const bool viewItem =
            id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR || id == ID_ZOOM_FIT;
        if (action->menu() == nullptr && !action->isSeparator() && action->parent() != nullptr &&
            qobject_cast<QMenu*>(action->parent()) != nullptr) {
            EXPECT_EQ(action->isCheckable(), viewItem) << action->text().toStdString();
        }
    }
}

TEST_F(MainWindow, ViewItemsHideAndShowTheBarsWithTheirCheckMarks) {
    ASSERT_TRUE(Start());
    auto* window = static_cast<QMainWindow*>(Frame().GetSafeHwnd());
    struct Bar {
        unsigned id;
        QWidget* widget;
    };
    for (const Bar& bar : {Bar{ID_VIEW_TOOLBAR, window->findChild<QToolBar*>()},
                           Bar{ID_VIEW_STATUS_BAR, window->statusBar()}}) {
        ASSERT_NE(bar.widget, nullptr);
        QAction* item = MenuAction(bar.id);
        ASSERT_NE(item, nullptr);
        QMenu* viewMenu = qobject_cast<QMenu*>(item->parent());
        emit viewMenu->aboutToShow();
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(bar.widget->isVisibleTo(window));

        item->trigger();
        emit viewMenu->aboutToShow();
        EXPECT_FALSE(bar.widget->isVisibleTo(window));
        EXPECT_FALSE(item->isChecked());

        item->trigger();
        emit viewMenu->aboutToShow();
        EXPECT_TRUE(bar.widget->isVisibleTo(window));
        EXPECT_TRUE(item->isChecked());
    }
}

std::wstring MessagePane(CMainFrame& frame) {
    return frame.m_wndStatusBar.GetPaneText(0);
}

TEST_F(MainWindow, HighlightedItemShowsItsPromptThenReady) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(MessagePane(Frame()), L"Ready");
    struct Row {
        unsigned id;
        std::wstring prompt;
    };
    for (const Row& row :
         {Row{ID_FLIP_X, L"Flips image horizontally"}, Row{ID_FILE_OPEN, L"Open an existing image"},
          Row{ID_VIEW_STATUS_BAR, L"Show or hide the status bar"}, Row{ID_SPLIT, L""}}) {
        QAction* item = MenuAction(row.id);
        ASSERT_NE(item, nullptr) << row.id;
        item->hover();
        EXPECT_EQ(MessagePane(Frame()), row.prompt) << row.id;
    }
    QMenu* fileMenu = qobject_cast<QMenu*>(MenuAction(ID_FILE_OPEN)->parent());
    emit fileMenu->aboutToHide();
    EXPECT_EQ(MessagePane(Frame()), L"Ready");
}

TEST_F(MainWindow, ToolbarButtonsInOrderAndOnlyOpenAndTheZoomsHaveTooltips) {
    ASSERT_TRUE(Start());
    QToolBar* toolBar = Frame().GetSafeHwnd()->findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    const std::map<unsigned, QString> tooltips = {
        {ID_FILE_OPEN, "Open"}, {ID_ZOOM_IN, "Zoom In"}, {ID_ZOOM_OUT, "Zoom Out"}};
    std::vector<unsigned> ids;
    for (QAction* action : toolBar->actions()) {
        ids.push_back(action->isSeparator() ? 0u : action->data().toUInt());
        if (!action->isSeparator()) {
            const auto tooltip = tooltips.find(ids.back());
            EXPECT_EQ(action->toolTip(), tooltip != tooltips.end() ? tooltip->second : QString())
                << ids.back();
        }
    }
    EXPECT_EQ(ids, (std::vector<unsigned>{ID_FILE_OPEN, ID_SAVE_BITMAP, 0, ID_FLIP_X, ID_FLIP_Y,
                                          ID_INVERT_RED, ID_INVERT_GREEN, ID_INVERT_BLUE,
                                          ID_ZOOM_IN, ID_ZOOM_OUT}));
    EXPECT_EQ(toolBar->iconSize(), QSize(16, 15));
    EXPECT_TRUE(toolBar->isMovable());
    EXPECT_TRUE(toolBar->isFloatable());
    EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(static_cast<QMainWindow*>(Frame().GetSafeHwnd())->toolBarArea(toolBar),
              Qt::TopToolBarArea);
}

TEST_F(MainWindow, ToolbarButtonPromptAndCommand) {
    ASSERT_TRUE(Start());
    QToolBar* toolBar = Frame().GetSafeHwnd()->findChild<QToolBar*>();
    for (QAction* action : toolBar->actions()) {
        if (action->data().toUInt() == ID_SAVE_BITMAP) {
            action->hover();
            EXPECT_EQ(MessagePane(Frame()), L"Stores the bitmap");
            action->trigger(); // the save dialog, answered Cancel
        }
    }
    ASSERT_EQ(m_seam.fileRequests.size(), 1u);
    EXPECT_FALSE(m_seam.fileRequests[0].open);
}

TEST_F(MainWindow, ToolbarPicturesComeFromTheBitmap) {
    ASSERT_TRUE(Start());
    QToolBar* toolBar = Frame().GetSafeHwnd()->findChild<QToolBar*>();
    for (QAction* action : toolBar->actions()) {
        const unsigned id = action->data().toUInt();
        if (id == ID_INVERT_RED || id == ID_INVERT_GREEN || id == ID_INVERT_BLUE) {
            const QImage picture = action->icon().pixmap(QSize(16, 15)).toImage();
            const QRgb expected = id == ID_INVERT_RED     ? qRgb(255, 0, 0)
                                  : id == ID_INVERT_GREEN ? qRgb(0, 128, 0)
                                                          : qRgb(0, 0, 255);
            EXPECT_EQ(picture.pixel(8, 7) | 0xFF000000u, expected) << id;
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << id; // the light grey face shows through
        }
    }
}

TEST_F(MainWindow, StatusBarHasTheMessagePaneAndThreeLockPanes) {
    ASSERT_TRUE(Start());
    const CStatusBar& bar = Frame().m_wndStatusBar;
    EXPECT_EQ(bar.GetPaneText(0), L"Ready");
    // Offscreen there are no lock lights to read, so the lock panes stay empty.
    EXPECT_EQ(bar.GetPaneText(1), L"");
    EXPECT_EQ(bar.GetPaneText(2), L"");
    EXPECT_EQ(bar.GetPaneText(3), L"");
}

TEST_F(MainWindow, WindowOpensAtASizeThatSuitsTheScreen) {
    ASSERT_TRUE(Start());
    const QSize size = Frame().GetSafeHwnd()->size();
    EXPECT_GT(size.width(), 400);
    EXPECT_GT(size.height(), 300);
}

TEST_F(MainWindow, ExitClosesTheWindow) {
    ASSERT_TRUE(Start());
    Command(ID_APP_EXIT);
    EXPECT_FALSE(Frame().GetSafeHwnd()->isVisible());
}

} // namespace
