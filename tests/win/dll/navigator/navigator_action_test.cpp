// Actions with the action code linked in, where the stand-in cannot show the
// case: a terminal without an MDI client.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <memory>
#include <string>

#include "dll/navigator/win/navigator_action.h"
#include "dll/navigator/win/new_chart.h"
#include "tests/support/ui_driver.h"

namespace {

using namespace std::chrono_literals;
namespace nav = halden::navigator;

TEST(NavigatorActionWithoutMdiClient, ChartActionsCannotBeCarriedOut) {
    EXPECT_EQ(nav::OpenNewChart(nullptr), nullptr);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MetaQuotes::NoMdiClient";
    ASSERT_TRUE(::RegisterClassW(&windowClass));
    HWND main =
        ::CreateWindowExW(0, windowClass.lpszClassName, L"1: No charts", WS_OVERLAPPEDWINDOW, 0, 0,
                          200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(main, nullptr);

    test_support::UiDriver dialogs;
    for (const char* action : {"!sScript", "!UTitle!https://example.test"}) {
        nav::CarryOutAction(std::make_shared<const std::string>(action));
        auto record = dialogs.WaitForDialog({.caption = L"MetaTrader 4"}, 10s);
        ASSERT_TRUE(record) << action << "\n" << dialogs.Report();
        EXPECT_EQ(record->text, L"Unable to carry out the action") << action;
        EXPECT_EQ(record->icon, test_support::IconKind::Warning);
        EXPECT_EQ(record->owner, nullptr);
    }
    // Neither an action that opens no chart nor an unknown one says anything.
    nav::SetShellOpener([](const std::wstring&) { return false; });
    nav::CarryOutAction(std::make_shared<const std::string>("https://example.test"));
    nav::CarryOutAction(std::make_shared<const std::string>("nothing to do"));
    nav::CarryOutAction(nullptr);
    nav::SetShellOpener(nullptr);
    EXPECT_EQ(dialogs.Dialogs().size(), 2u) << dialogs.Report();
    ::DestroyWindow(main);
}

}  // namespace
