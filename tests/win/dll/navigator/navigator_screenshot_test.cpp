// Pictures of the Navigator with entries and of a label, for people to look
// at (build/screenshots/).
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/support/halden_library.h"
#include "tests/win/dll/navigator/navigator_fixture.h"
#include "tests/win/installer/app/screenshot.h"

namespace {

using namespace navigator_test;
using AddToNavigator = int __stdcall(HWND, const char*, int, const char*);
using DisplayTerminalInfo3 = int __stdcall(HWND, const char*, int, int, const char*, int);

TEST(NavigatorScreenshot, EntriesGroupsAndALinkedLabel) {
    standin::Terminal terminal(TerminalShown());
    test_support::HaldenLibrary halden;
    auto* add = halden.Export<AddToNavigator>("AddToNavigator");
    auto* label = halden.Export<DisplayTerminalInfo3>("DisplayTerminalInfo3");
    HWND main = terminal.windows().main;
    ASSERT_EQ(add(main, "CN_LIVECHAT", 1, "https://example.test/chat"), 0);
    ASSERT_EQ(add(main, "Trading Tools|Position Sizer", 2, "!SPosition Sizer"), 0);
    ASSERT_EQ(add(main, "trading tools|Session Clock", 3, "!iSession Clock"), 0);
    ASSERT_EQ(add(main, "Help|User Guide", 4, "run:guide.pdf"), 0);
    ASSERT_EQ(add(main, "Open Account", 5, "!UOpen Account!https://example.test/open"), 0);
    ASSERT_EQ(label(main, "Signals: connected - click for details", 8, 260,
                    "https://example.test/signals", 0xff0000),
              1);
    HWND pane = terminal.windows().infoPane;
    ASSERT_TRUE(WaitUntil([&] { return ::GetWindow(pane, GW_CHILD) != nullptr; }));
    EXPECT_TRUE(app_test::SaveScreenshot(terminal.windows().navigatorBar, L"navigator_entries"));
    EXPECT_TRUE(app_test::SaveScreenshot(terminal.windows().statusArea, L"terminal_info_label"));
    EXPECT_TRUE(app_test::SaveScreenshot(main, L"navigator_terminal"));
}

}  // namespace
