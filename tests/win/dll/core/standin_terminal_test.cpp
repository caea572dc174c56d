// The window model against the stand-in terminal's full window tree, started
// in this process: lookups, force tick as the terminal counts it, and the
// quick-navigation box the chart opens on Enter.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>

#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/terminal_windows.h"
#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/support/temp_folder.h"
#include "tools/terminal/terminal.h"

namespace {

class StandInTerminal : public ::testing::Test {
  protected:
    void SetUp() override {
        standin::TerminalOptions options;
        options.folder = shared::win::WideToUtf8(folder_.path());
        options.charts = {"EURUSD,H1", "GBPUSD,M5"};
        terminal_ = std::make_unique<standin::Terminal>(options);
    }
    void TearDown() override { terminal_->Stop(); }

    bool WaitForTicks(HWND window, unsigned count) {
        const ULONGLONG deadline = ::GetTickCount64() + 5000;
        while (terminal_->TickCount(window) < count) {
            if (::GetTickCount64() >= deadline) return false;
            ::Sleep(10);
        }
        return true;
    }

    test_support::TempFolder folder_;
    std::unique_ptr<standin::Terminal> terminal_;
};

TEST_F(StandInTerminal, EveryLookupFindsTheTerminalsWindow) {
    const standin::TerminalWindows& windows = terminal_->windows();
    EXPECT_EQ(halden::MainWindow(), windows.main);
    EXPECT_EQ(halden::FirstTerminalWindow(), windows.main);
    EXPECT_EQ(halden::MdiClient(), windows.mdiClient);
    EXPECT_EQ(halden::MarketWatchWindow(), windows.marketWatch);
    EXPECT_EQ(halden::MarketWatchList(), windows.marketWatchList);
    EXPECT_EQ(halden::TesterPauseButton(), windows.pauseButton);
    for (const standin::ChartWindows& chart : terminal_->charts()) {
        EXPECT_EQ(halden::ChartFrameWindow(chart.chart), chart.frame);
        EXPECT_EQ(halden::MdiClientOfFrame(chart.frame), windows.mdiClient);
    }

    test_support::HaldenLibrary halden;
    auto* getMainWindow = halden.Export<std::int32_t __stdcall()>("GetMT4TopLevelWindow");
    EXPECT_EQ(getMainWindow(),
              static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(windows.main)));
}

TEST_F(StandInTerminal, ForceTickRunsTheChartOnceMore) {
    for (const standin::ChartWindows& chart : terminal_->charts()) {
        for (HWND target : {chart.chart, chart.frame}) {
            unsigned before = terminal_->TickCount(target);
            ASSERT_TRUE(halden::ForceTick(target));
            EXPECT_TRUE(WaitForTicks(target, before + 1));
            ::Sleep(50);
            EXPECT_EQ(terminal_->TickCount(target), before + 1) << "one force tick, one run";
        }
    }
}

TEST_F(StandInTerminal, QuickNavigationBoxOpensOnEnter) {
    HWND chart = terminal_->chart(0).chart;
    EXPECT_EQ(halden::QuickNavigationBox(chart), nullptr);
    ::SendMessageW(chart, WM_CHAR, VK_RETURN, 0);
    HWND box = terminal_->QuickNavigationBox(chart);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(halden::QuickNavigationBox(chart), box);
    EXPECT_EQ(halden::QuickNavigationBox(terminal_->chart(1).chart), nullptr);
}

}  // namespace
