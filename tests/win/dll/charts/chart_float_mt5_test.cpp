// Floating charts in MetaTrader 5 mode (which lasts for the process, hence a
// program of its own): the procedures go on with the wide calls, titles pass
// as wide text, and a right-click goes straight to the chart's procedure.
#include <gtest/gtest.h>

#include <windows.h>

#include <mutex>
#include <optional>
#include <string>

#include "tests/support/halden_library.h"
#include "tests/win/dll/charts/float_fixture.h"
#include "tools/terminal/terminal.h"

namespace {

using float_test::Eventually;
using float_test::Property;

class FloatingChartsMt5 : public ::testing::Test {
  protected:
    FloatingChartsMt5() { halden_.Export<void __stdcall()>("SetMetaTrader5")(); }

    static standin::TerminalOptions Options() {
        standin::TerminalOptions options;
        options.writeFolderFiles = false;
        options.mainClassName = "MetaQuotes::MetaTrader::5.00";
        return options;
    }

    standin::Terminal terminal_{Options()};
    test_support::HaldenLibrary halden_;
    int(__stdcall* detach2_)(HWND, int) = halden_.Export<int __stdcall(HWND, int)>("DetachChart2");
    int(__stdcall* reattach_)(HWND) = halden_.Export<int __stdcall(HWND)>("ReattachChart");
};

TEST_F(FloatingChartsMt5, ProceduresStayWideAndRightClickIsTheChartsOwn) {
    const standin::ChartWindows chart = terminal_.chart(0);
    HWND main = terminal_.windows().main;
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    std::mutex mutex;
    std::optional<HWND> parentAtClick;
    float_test::WatchMessage(terminal_, chart.chart, WM_RBUTTONDOWN, [&](HWND window, WPARAM,
                                                                         LPARAM) {
        std::lock_guard<std::mutex> guard(mutex);
        parentAtClick = ::GetAncestor(window, GA_PARENT);
    });

    ASSERT_EQ(detach2_(chart.chart, 0), 0);
    EXPECT_EQ(Property(chart.chart, "Attached"), 1);
    EXPECT_EQ(::GetAncestor(chart.chart, GA_PARENT), ::GetDesktopWindow());
    EXPECT_TRUE(::IsWindowUnicode(chart.chart));
    EXPECT_TRUE(::IsWindowUnicode(chart.frame));
    EXPECT_TRUE(::IsWindowUnicode(main));
    EXPECT_NE(Property(chart.chart, "PreDetachWindowProcedure"), 0);
    EXPECT_NE(::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC),
              Property(chart.chart, "PreDetachWindowProcedure"));

    // The caption follows the chart's title, characters beyond any code page
    // included.
    const std::wstring title = L"EURUSD\u20ac\u65e5,H4";
    terminal_.RunOnUiThread([&] { ::SetWindowTextW(chart.frame, title.c_str()); });
    EXPECT_EQ(float_test::StoredTitle(chart.chart), title);

    ::PostMessageW(chart.chart, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 40));
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> guard(mutex);
        return parentAtClick.has_value();
    }));
    EXPECT_EQ(*parentAtClick, ::GetDesktopWindow());
    EXPECT_EQ(::FindWindowW(L"RIGHTCLICK", nullptr), nullptr);

    ASSERT_EQ(reattach_(chart.chart), 0);
    EXPECT_EQ(::GetAncestor(chart.chart, GA_PARENT), chart.frame);
    EXPECT_EQ(::GetWindowLongW(chart.chart, GWL_STYLE), docked);
    EXPECT_EQ(::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC),
              Property(chart.chart, "PreDetachWindowProcedure"));
    EXPECT_TRUE(::IsWindowUnicode(chart.chart));
}

// The close of the terminal goes through the wide guard procedure as well.
TEST_F(FloatingChartsMt5, TerminalClosingRedocksTheChart) {
    const standin::ChartWindows chart = terminal_.chart(0);
    std::mutex mutex;
    std::optional<HWND> parentAtClose;
    float_test::WatchMessage(terminal_, terminal_.windows().main, WM_CLOSE,
                             [&](HWND, WPARAM, LPARAM) {
                                 std::lock_guard<std::mutex> guard(mutex);
                                 parentAtClose = ::GetAncestor(chart.chart, GA_PARENT);
                             });
    ASSERT_EQ(detach2_(chart.chart, 1), 0);
    terminal_.Stop();
    ASSERT_TRUE(terminal_.WaitUntilClosed(10000));
    std::lock_guard<std::mutex> guard(mutex);
    ASSERT_TRUE(parentAtClose.has_value());
    EXPECT_EQ(*parentAtClose, chart.frame);
}

}  // namespace
