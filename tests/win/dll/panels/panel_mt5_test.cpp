// A tab panel in MetaTrader 5 mode, which lasts for the process (a program
// of its own): the title goes to the frame as wide text decoded from UTF-8,
// and the frame answers for it in wide text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/win/dll/panels/panel_world.h"

namespace {

using namespace panels_test;

TEST(PanelMetaTrader5, TabTitleIsWideTextFromUtf8) {
    PanelWorld& world = World();
    using SetMetaTrader5Fn = void __stdcall();
    auto* setMetaTrader5 = world.halden.Export<SetMetaTrader5Fn>("SetMetaTrader5");
    ASSERT_TRUE(setMetaTrader5);
    setMetaTrader5();

    const auto chart = world.terminal.OpenChart("EURUSD,M1");
    const WNDPROC terminalProcedure =
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(chart.frame, GWLP_WNDPROC));
    const std::wstring title = L"Caf\u00e9 \u65e5\u672c";
    ASSERT_EQ(world.displayBrowser(chart.chart, kServedPanel,
                                   "Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac", 0, 0, ""),
              1);
    HWND container = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        return (container = static_cast<HWND>(Property(chart.chart, "hContainer"))) != nullptr;
    }));
    EXPECT_EQ(StoredTitle(chart.frame), title);
    ::SetWindowTextW(chart.frame, L"Other");
    EXPECT_EQ(StoredTitle(chart.frame), title);
    wchar_t text[64] = {};
    ::SendMessageW(chart.frame, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), title);

    world.removeBrowser(chart.chart);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(container); }));
    EXPECT_TRUE(WaitFor([&] {
        return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(chart.frame, GWLP_WNDPROC)) ==
               terminalProcedure;
    }));
}

}  // namespace
