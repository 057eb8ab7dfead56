// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Commands reach the first table, in the order view, document, frame, application, that has them.
#include "AppFixture.h"
#include "CmdTarget.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "TavrioApp.h"
#include "TavrioDoc.h"
#include "TavrioView.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

namespace {

// Two small targets that share a command, to see which of them gets it.
class First : public CCmdTarget {
public:
    int calls = 0;
    void OnShared() { ++calls; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(First, CCmdTarget)
ON_COMMAND(7, OnShared)
END_MESSAGE_MAP()

class Second : public CCmdTarget {
public:
    int calls = 0;
    void OnShared() { ++calls; }
    void OnOwn() { ++calls; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Second, CCmdTarget)
ON_COMMAND(7, OnShared)
ON_COMMAND(8, OnOwn)
END_MESSAGE_MAP()

// A derived table is searched before its base's.
class Derived : public Second {
public:
    int derivedCalls = 0;
    void OnDerived() { ++derivedCalls; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Derived, Second)
ON_COMMAND(8, OnDerived)
END_MESSAGE_MAP()

TEST(Routing, FirstTableWithAnEntryHandlesTheCommand) {
    First first;
    Second second;
    EXPECT_TRUE(RouteCommand(7, {&first, &second}));
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_TRUE(RouteCommand(8, {&first, &second}));
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(RouteCommand(9, {&first, &second}));
    EXPECT_TRUE(RouteCommand(7, {nullptr, &second}));
    EXPECT_EQ(second.calls, 2);
}

TEST(Routing, DerivedTablesComeBeforeTheirBase) {
    Derived derived;
    EXPECT_TRUE(derived.DispatchCommand(8));
    EXPECT_EQ(derived.derivedCalls, 1);
    EXPECT_EQ(derived.calls, 0);
    EXPECT_TRUE(derived.DispatchCommand(7)); // from the base's table
    EXPECT_EQ(derived.calls, 1);
}

using ProgramRouting = AppFixture;

TEST_F(ProgramRouting, CtrlXFlipsTheImage) {
    ASSERT_TRUE(Start());
    Document().OpenImage(WriteBmp("marked.bmp", MarkedPicture(5, 3)).wstring(), L"marked.bmp");
    QWidget* window = Frame().GetSafeHwnd();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const std::uint8_t leftBefore = *Document().m_image.GetPixelAddress(0, 1);
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    QApplication::processEvents();
    // The white left column is now the right one.
    EXPECT_EQ(*Document().m_image.GetPixelAddress(4, 1), leftBefore);
    EXPECT_NE(*Document().m_image.GetPixelAddress(0, 1), leftBefore);
}

} // namespace
