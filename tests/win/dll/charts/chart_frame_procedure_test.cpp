// The frame procedure put back on a re-docked frame by the panel host, which
// subclassed the frame meanwhile: linked in directly, since it is no export.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>

#include "dll/charts/win/chart_float.h"
#include "dll/charts/win/chart_float_internal.h"
#include "dll/core/win/window_subclass.h"
#include "tests/win/dll/charts/float_fixture.h"
#include "tools/terminal/terminal.h"

namespace {

using float_test::Property;

standin::TerminalOptions OneChart() {
    standin::TerminalOptions options;
    options.writeFolderFiles = false;
    return options;
}

std::atomic<int> g_panelMessages{0};

LRESULT CALLBACK PanelFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++g_panelMessages;
    return halden::ForwardMessage(window, message, wParam, lParam);
}

// Removing a panel takes the panel's procedure off the frame and puts the
// frame procedure on again: it must not end up forwarding to itself.
TEST(ChartFrameProcedure, PutOnAgainAfterAPanelWentKeepsTheTerminalsProcedureBelow) {
    standin::Terminal terminal(OneChart());
    const standin::ChartWindows chart = terminal.chart(0);
    std::atomic<int> terminalSizes{0};
    float_test::WatchMessage(terminal, chart.frame, WM_SIZE,
                             [&](HWND, WPARAM, LPARAM) { ++terminalSizes; });
    ASSERT_EQ(DetachChart2(chart.chart, 0), 0);
    ASSERT_EQ(ReattachChart(chart.chart), 0);
    const auto frameProcedure = reinterpret_cast<LONG_PTR>(&halden::charts::ChartFrameProcedure);
    ASSERT_EQ(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC), frameProcedure);
    const LONG_PTR terminalProcedure = Property(chart.frame, "PreDetachWindowProcedure");

    terminal.RunOnUiThread([&] {
        ASSERT_TRUE(halden::SubclassWindow(chart.frame, PanelFrameProcedure));
        ::MoveWindow(chart.frame, 10, 10, 480, 320, TRUE);
        ASSERT_TRUE(halden::RemoveSubclass(chart.frame));
    });
    EXPECT_GT(g_panelMessages.load(), 0);

    for (int i = 0; i < 2; ++i) {
        halden::charts::InstallChartFrameProcedure(chart.frame);
        EXPECT_EQ(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC), frameProcedure);
        EXPECT_EQ(Property(chart.frame, "PreDetachWindowProcedure"), terminalProcedure);
    }

    // The re-docked frame's rule holds and the terminal still gets the
    // frame's messages.
    const int before = terminalSizes.load();
    terminal.RunOnUiThread([&] {
        ::SetWindowPos(chart.chart, nullptr, 0, 0, 10, 10, SWP_NOZORDER);
        ::MoveWindow(chart.frame, 10, 10, 500, 300, TRUE);
    });
    EXPECT_TRUE(float_test::SameRect(float_test::WindowRect(chart.chart),
                                     float_test::ClientRectOnScreen(chart.frame)));
    EXPECT_GT(terminalSizes.load(), before);
}

// A frame that never had the frame procedure gets it, over what it runs.
TEST(ChartFrameProcedure, PutOnAFrameThatNeverHadIt) {
    standin::Terminal terminal(OneChart());
    const standin::ChartWindows chart = terminal.chart(0);
    const LONG_PTR own = ::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC);
    halden::charts::InstallChartFrameProcedure(chart.frame);
    EXPECT_EQ(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC),
              reinterpret_cast<LONG_PTR>(&halden::charts::ChartFrameProcedure));
    EXPECT_EQ(Property(chart.frame, "PreDetachWindowProcedure"), own);
    // Without SMode it changes nothing: the terminal still lays the chart out.
    terminal.RunOnUiThread([&] { ::MoveWindow(chart.frame, 0, 0, 450, 280, TRUE); });
    EXPECT_TRUE(float_test::SameRect(float_test::WindowRect(chart.chart),
                                     float_test::ClientRectOnScreen(chart.frame)));
}

}  // namespace
