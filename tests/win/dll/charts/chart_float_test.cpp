// Floating charts in the stand-in terminal, through Halden.dll's exports as
// an MQL4 program calls them: window trees, styles and properties after each
// step, the frame's rules while its chart floats, and every way back into the
// frame.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/halden_library.h"
#include "tests/win/dll/charts/float_fixture.h"
#include "tests/win/installer/app/screenshot.h"
#include "tools/terminal/terminal.h"

namespace {

using float_test::Eventually;
using float_test::Property;
using float_test::WatchMessage;

constexpr LONG kFloatingBits = 0x00CF0000;
using ChartCall = int __stdcall(HWND);
using DetachCall = int __stdcall(HWND, int);

standin::TerminalOptions ThreeCharts() {
    standin::TerminalOptions options;
    options.writeFolderFiles = false;
    options.charts = {"EURUSD,H1", "GBPUSD,M15", "USDJPY,D1"};
    return options;
}

class FloatingCharts : public ::testing::Test {
  protected:
    int Detach(HWND chart, int flags) { return detach2_(chart, flags); }
    int Reattach(HWND chart) { return reattach_(chart); }

    // What the terminal does to show a frame: MDI activation, the Window
    // menu's restore, a plain show.
    void TerminalShowsFrame(HWND frame) {
        HWND client = terminal_.windows().mdiClient;
        terminal_.RunOnUiThread([&] {
            ::SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame), 0);
            ::SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(frame), 0);
            ::ShowWindow(frame, SW_SHOW);
        });
        terminal_.RunOnUiThread([] {});  // what the calls posted has run
    }

    void ExpectFloating(const standin::ChartWindows& chart, LONG dockedStyle) {
        EXPECT_EQ(::GetAncestor(chart.chart, GA_PARENT), ::GetDesktopWindow());
        const LONG style = ::GetWindowLongW(chart.chart, GWL_STYLE);
        EXPECT_EQ(style & kFloatingBits, kFloatingBits);
        EXPECT_EQ(style & WS_CHILD, 0);
        EXPECT_NE(::GetWindowLongW(chart.chart, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
        EXPECT_TRUE(::IsWindowVisible(chart.chart));
        EXPECT_EQ(Property(chart.chart, "Attached"), 1);
        EXPECT_EQ(Property(chart.chart, "OldParent"), reinterpret_cast<LONG_PTR>(chart.frame));
        EXPECT_EQ(Property(chart.chart, "OldStyle"), dockedStyle);
        EXPECT_EQ(Property(chart.chart, "BlockAdvert"), 1);
        EXPECT_NE(Property(chart.chart, "PreDetachWindowProcedure"), 0);
        EXPECT_EQ(Property(chart.frame, "SMode"), 1);
        EXPECT_EQ(Property(chart.frame, "DrawingChild"), reinterpret_cast<LONG_PTR>(chart.chart));
        EXPECT_NE(Property(chart.frame, "PreDetachWindowProcedure"), 0);
        // The floating window's caption is the chart's title.
        EXPECT_EQ(float_test::StoredTitle(chart.chart), float_test::StoredTitle(chart.frame));
        // The procedures were put on with the narrow calls of a MetaTrader 4
        // terminal, which makes the stand-in's wide windows narrow.
        EXPECT_FALSE(::IsWindowUnicode(chart.chart));
        EXPECT_FALSE(::IsWindowUnicode(chart.frame));
    }

    // Docked: child of its frame, its own style and procedure, filling the
    // frame, which is shown in its normal state.
    void ExpectDocked(const standin::ChartWindows& chart, LONG dockedStyle) {
        EXPECT_EQ(::GetAncestor(chart.chart, GA_PARENT), chart.frame);
        EXPECT_EQ(::GetWindowLongW(chart.chart, GWL_STYLE), dockedStyle);
        EXPECT_EQ(::GetWindowLongW(chart.chart, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
        EXPECT_EQ(Property(chart.chart, "Attached"), 0);
        EXPECT_EQ(Property(chart.chart, "RedockButton"), 0);
        EXPECT_EQ(Property(chart.frame, "SMode"), 2);
        EXPECT_EQ(Property(chart.frame, "IsHidden"), 0);
        EXPECT_TRUE(::IsWindowVisible(chart.frame));
        EXPECT_FALSE(::IsZoomed(chart.frame) || ::IsIconic(chart.frame));
        EXPECT_TRUE(float_test::SameRect(float_test::WindowRect(chart.chart),
                                         float_test::ClientRectOnScreen(chart.frame)))
            << float_test::Describe(float_test::WindowRect(chart.chart));
        EXPECT_TRUE(::IsWindowUnicode(chart.chart));
    }

    standin::Terminal terminal_{ThreeCharts()};
    test_support::HaldenLibrary halden_;
    DetachCall* detach2_ = halden_.Export<DetachCall>("DetachChart2");
    ChartCall* detach_ = halden_.Export<ChartCall>("DetachChart");
    ChartCall* reattach_ = halden_.Export<ChartCall>("ReattachChart");
    ChartCall* hideFrame_ = halden_.Export<ChartCall>("HideChartFrame");
    ChartCall* restoreFrame_ = halden_.Export<ChartCall>("RestoreChartFrame");
};

TEST_F(FloatingCharts, DetachFloatsTheChartAndReattachPutsItBack) {
    const standin::ChartWindows chart = terminal_.chart(0);
    HWND main = terminal_.windows().main;
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    ASSERT_NE(docked & WS_CHILD, 0);

    EXPECT_EQ(detach_(chart.chart), 0);
    ExpectFloating(chart, docked);
    EXPECT_EQ(Property(chart.frame, "IsHidden"), 0);
    EXPECT_TRUE(::IsWindowVisible(chart.frame));
    EXPECT_EQ(Property(main, "FocusHandler"), reinterpret_cast<LONG_PTR>(main));
    EXPECT_NE(Property(main, "PreDetachWindowProcedure"), 0);

    // Floating already: nothing changes.
    const RECT before = float_test::WindowRect(chart.chart);
    EXPECT_EQ(Detach(chart.chart, 3), 1);
    EXPECT_TRUE(float_test::SameRect(before, float_test::WindowRect(chart.chart)));
    EXPECT_EQ(Property(chart.chart, "RedockButton"), 0);

    EXPECT_EQ(Reattach(chart.chart), 0);
    ExpectDocked(chart, docked);
    // What stays after the re-dock: the old parent and style, the advert
    // block, the procedures of the frame and the main window.
    EXPECT_EQ(Property(chart.chart, "OldParent"), reinterpret_cast<LONG_PTR>(chart.frame));
    EXPECT_EQ(Property(chart.chart, "BlockAdvert"), 1);
    EXPECT_EQ(Property(chart.chart, "OldStyle"), docked);
    EXPECT_EQ(Property(main, "FocusHandler"), reinterpret_cast<LONG_PTR>(main));
    EXPECT_FALSE(::IsWindowUnicode(chart.frame));

    // Not floating: left alone.
    EXPECT_EQ(Reattach(chart.chart), 0);
    ExpectDocked(chart, docked);
}

TEST_F(FloatingCharts, FloatingAgainKeepsOneFrameProcedure) {
    const standin::ChartWindows chart = terminal_.chart(1);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    ASSERT_EQ(Detach(chart.chart, 0), 0);
    const LONG_PTR frameSaved = Property(chart.frame, "PreDetachWindowProcedure");
    const LONG_PTR frameProcedure = ::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC);
    ASSERT_EQ(Reattach(chart.chart), 0);

    ASSERT_EQ(Detach(chart.chart, 0), 0);
    ExpectFloating(chart, docked);
    EXPECT_EQ(Property(chart.frame, "PreDetachWindowProcedure"), frameSaved);
    EXPECT_EQ(::GetWindowLongPtrA(chart.frame, GWLP_WNDPROC), frameProcedure);
    ASSERT_EQ(Reattach(chart.chart), 0);
    ExpectDocked(chart, docked);

    // A docked chart follows its frame's size.
    terminal_.RunOnUiThread([&] { ::MoveWindow(chart.frame, 20, 30, 420, 310, TRUE); });
    EXPECT_TRUE(float_test::SameRect(float_test::WindowRect(chart.chart),
                                     float_test::ClientRectOnScreen(chart.frame)));
}

TEST_F(FloatingCharts, HiddenFrameStaysHiddenUntilTheChartIsBack) {
    const standin::ChartWindows chart = terminal_.chart(0);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    ASSERT_EQ(Detach(chart.chart, 1), 0);
    ExpectFloating(chart, docked);
    EXPECT_EQ(Property(chart.frame, "IsHidden"), 1);
    EXPECT_FALSE(::IsWindowVisible(chart.frame));

    TerminalShowsFrame(chart.frame);
    EXPECT_FALSE(::IsWindowVisible(chart.frame));
    // The frame's timer hides it should anything have shown it after all.
    terminal_.RunOnUiThread([&] {
        ::SetWindowLongW(chart.frame, GWL_STYLE,
                         ::GetWindowLongW(chart.frame, GWL_STYLE) | WS_VISIBLE);
    });
    EXPECT_TRUE(Eventually([&] { return !::IsWindowVisible(chart.frame); }));

    EXPECT_EQ(Reattach(chart.chart), 0);
    ExpectDocked(chart, docked);
}

TEST_F(FloatingCharts, MaximisedFrameIsNormalOnceItsChartFloats) {
    const standin::ChartWindows chart = terminal_.chart(2);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    HWND client = terminal_.windows().mdiClient;
    terminal_.RunOnUiThread(
        [&] { ::SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(chart.frame), 0); });
    ASSERT_TRUE(::IsZoomed(chart.frame));
    ASSERT_EQ(Detach(chart.chart, 0), 0);
    EXPECT_FALSE(::IsZoomed(chart.frame));
    ExpectFloating(chart, docked);
    ASSERT_EQ(Reattach(chart.chart), 0);
    ExpectDocked(chart, docked);
}

TEST_F(FloatingCharts, ReattachRestoresAMinimisedTerminal) {
    const standin::ChartWindows chart = terminal_.chart(0);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    HWND main = terminal_.windows().main;
    ASSERT_EQ(Detach(chart.chart, 0), 0);
    terminal_.RunOnUiThread([&] { ::ShowWindow(main, SW_MINIMIZE); });
    ASSERT_TRUE(::IsIconic(main));
    EXPECT_EQ(Reattach(chart.chart), 0);
    EXPECT_FALSE(::IsIconic(main));
    ExpectDocked(chart, docked);
}

// The frame left behind tells how to get the chart back, and does it.
TEST_F(FloatingCharts, FrameShowsTheRedockNoticeAndDoubleClickRedocks) {
    const standin::ChartWindows chart = terminal_.chart(0);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    ASSERT_EQ(Detach(chart.chart, 0), 0);
    // Out of the way of the frame, for the pixels and the picture.
    HWND mdiClient = terminal_.windows().mdiClient;
    terminal_.RunOnUiThread([&] {
        ::SetWindowPos(chart.chart, nullptr, 640, 420, 560, 420, SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(chart.frame), 0);
        ::MoveWindow(chart.frame, 0, 0, 560, 360, TRUE);
        ::RedrawWindow(chart.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    });

    // Background of the window colour with text in the middle row only (the
    // display shows it a moment after the frame painted).
    const RECT client = float_test::ClientRectOnScreen(chart.frame);
    const COLORREF background = ::GetSysColor(COLOR_WINDOW);
    const int middle = (client.top + client.bottom) / 2;
    const int upper = client.top + (middle - client.top) / 2;
    int textPixels = 0, strayPixels = 0;
    auto readPixels = [&] {
        textPixels = strayPixels = 0;
        HDC screen = ::GetDC(nullptr);
        for (int x = client.left + 2; x < client.right - 2; ++x) {
            for (int y = middle - 6; y <= middle + 6; ++y) {
                if (::GetPixel(screen, x, y) != background) ++textPixels;
            }
            if (::GetPixel(screen, x, upper) != background) ++strayPixels;
        }
        ::ReleaseDC(nullptr, screen);
        return textPixels > 100 && strayPixels == 0;
    };
    EXPECT_TRUE(Eventually(readPixels)) << textPixels << " text, " << strayPixels << " stray";
    EXPECT_TRUE(app_test::SaveScreenshot(chart.frame, L"floating-chart-redock-notice"));

    ::PostMessageW(chart.frame, WM_LBUTTONDBLCLK, 0, MAKELPARAM(50, 50));
    ASSERT_TRUE(Eventually([&] { return Property(chart.chart, "Attached") == 0; }));
    terminal_.RunOnUiThread([] {});
    ExpectDocked(chart, docked);
}

TEST_F(FloatingCharts, DockButtonRedocksAndGoes) {
    const standin::ChartWindows chart = terminal_.chart(1);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    ASSERT_EQ(Detach(chart.chart, 3), 0);
    ASSERT_TRUE(Eventually([&] { return Property(chart.chart, "RedockButton") != 0; }));
    HWND button = reinterpret_cast<HWND>(Property(chart.chart, "RedockButton"));
    ExpectFloating(chart, docked);

    wchar_t className[32] = {};
    ::GetClassNameW(button, className, 32);
    EXPECT_EQ(std::wstring(className), L"Button");
    EXPECT_EQ(float_test::StoredTitle(button), L"Dock");
    EXPECT_EQ(::GetDlgCtrlID(button), 9212);
    EXPECT_EQ(::GetAncestor(button, GA_PARENT), chart.chart);
    EXPECT_EQ(::GetWindowLongW(button, GWL_STYLE) & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    RECT place = float_test::WindowRect(button);
    ::MapWindowPoints(nullptr, chart.chart, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_TRUE(float_test::SameRect(place, RECT{5, 5, 65, 25})) << float_test::Describe(place);
    EXPECT_NE(::GetWindowLongW(chart.chart, GWL_STYLE) & WS_CLIPCHILDREN, 0);
    // Its own thread serves it.
    EXPECT_NE(::GetWindowThreadProcessId(button, nullptr),
              ::GetWindowThreadProcessId(chart.chart, nullptr));

    // The frame stays hidden while the terminal tries to show it.
    TerminalShowsFrame(chart.frame);
    EXPECT_FALSE(::IsWindowVisible(chart.frame));

    terminal_.RunOnUiThread([&] {
        ::SetWindowPos(chart.chart, HWND_TOP, 300, 200, 600, 420, 0);
        ::RedrawWindow(chart.chart, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
    EXPECT_TRUE(app_test::SaveScreenshot(chart.chart, L"floating-chart-dock-button"));

    ::PostMessageW(button, BM_CLICK, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !::IsWindow(button); }));
    ASSERT_TRUE(Eventually([&] { return ::IsWindowVisible(chart.frame) != FALSE; }));
    terminal_.RunOnUiThread([] {});
    ExpectDocked(chart, docked);
}

// Closing the floating window or the frame left behind re-docks the chart
// first, then the terminal closes the chart with its frame.
TEST_F(FloatingCharts, ClosingEitherWindowRedocksThenClosesTheChart) {
    struct Route {
        const char* name;
        bool closeFrame;
    };
    for (const Route route : {Route{"floating window", false}, Route{"frame", true}}) {
        SCOPED_TRACE(route.name);
        const standin::ChartWindows chart = terminal_.chart(0);
        const std::size_t charts = terminal_.charts().size();
        std::mutex mutex;
        std::optional<HWND> parentAtClose;
        WatchMessage(terminal_, chart.chart, WM_CLOSE, [&](HWND window, WPARAM, LPARAM) {
            std::lock_guard<std::mutex> guard(mutex);
            parentAtClose = ::GetAncestor(window, GA_PARENT);
        });
        WatchMessage(terminal_, chart.chart, WM_DESTROY, [&](HWND window, WPARAM, LPARAM) {
            std::lock_guard<std::mutex> guard(mutex);
            if (!parentAtClose) parentAtClose = ::GetAncestor(window, GA_PARENT);
        });
        ASSERT_EQ(Detach(chart.chart, 0), 0);
        ::PostMessageW(route.closeFrame ? chart.frame : chart.chart, WM_CLOSE, 0, 0);
        ASSERT_TRUE(Eventually([&] { return !::IsWindow(chart.frame); }));
        EXPECT_FALSE(::IsWindow(chart.chart));
        EXPECT_EQ(terminal_.charts().size(), charts - 1);
        std::lock_guard<std::mutex> guard(mutex);
        ASSERT_TRUE(parentAtClose.has_value());
        EXPECT_EQ(*parentAtClose, chart.frame);
    }
}

// The terminal closing with floating charts: every chart is back in its
// frame before the terminal's own close runs, and the closing note is up.
TEST_F(FloatingCharts, TerminalClosingRedocksEveryFloatingChartFirst) {
    HWND main = terminal_.windows().main;
    const std::vector<standin::ChartWindows> charts = terminal_.charts();
    struct AtClose {
        std::vector<HWND> parents;
        std::vector<LONG_PTR> attached;
        HWND dialog = nullptr;
        RECT dialogRect{};
        bool dialogVisible = false;
        std::wstring dialogTitle, dialogText;
    };
    std::mutex mutex;
    std::optional<AtClose> seen;
    WatchMessage(terminal_, main, WM_CLOSE, [&](HWND, WPARAM, LPARAM) {
        AtClose state;
        for (const auto& chart : charts) {
            state.parents.push_back(::GetAncestor(chart.chart, GA_PARENT));
            state.attached.push_back(Property(chart.chart, "Attached"));
        }
        for (HWND dialog = ::FindWindowExW(nullptr, nullptr, L"#32770", nullptr); dialog;
             dialog = ::FindWindowExW(nullptr, dialog, L"#32770", nullptr)) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(dialog, &process);
            if (process != ::GetCurrentProcessId()) continue;
            state.dialog = dialog;
            state.dialogRect = float_test::WindowRect(dialog);
            state.dialogVisible = ::IsWindowVisible(dialog) != FALSE;
            state.dialogTitle = float_test::StoredTitle(dialog);
            HWND text = ::FindWindowExW(dialog, nullptr, L"Static", nullptr);
            if (text) state.dialogText = float_test::StoredTitle(text);
        }
        std::lock_guard<std::mutex> guard(mutex);
        seen = state;
    });
    // Focus and activation no longer reach the terminal once a chart floated.
    int focusSeen = 0;
    WatchMessage(terminal_, main, WM_SETFOCUS, [&](HWND, WPARAM, LPARAM) { ++focusSeen; });

    ASSERT_EQ(Detach(charts[0].chart, 0), 0);
    ASSERT_EQ(Detach(charts[1].chart, 1), 0);
    ASSERT_EQ(Detach(charts[2].chart, 3), 0);
    ASSERT_TRUE(Eventually([&] { return Property(charts[2].chart, "RedockButton") != 0; }));
    HWND button = reinterpret_cast<HWND>(Property(charts[2].chart, "RedockButton"));
    terminal_.RunOnUiThread([&] { ::SendMessageW(main, WM_SETFOCUS, 0, 0); });
    EXPECT_EQ(focusSeen, 0);

    terminal_.Stop();
    ASSERT_TRUE(terminal_.WaitUntilClosed(10000));
    std::lock_guard<std::mutex> guard(mutex);
    ASSERT_TRUE(seen.has_value());
    for (std::size_t i = 0; i < charts.size(); ++i) {
        EXPECT_EQ(seen->parents[i], charts[i].frame) << i;
        EXPECT_EQ(seen->attached[i], 0) << i;
    }
    ASSERT_NE(seen->dialog, nullptr);
    EXPECT_TRUE(seen->dialogVisible);
    EXPECT_EQ(seen->dialogTitle, L"MetaTrader closing");
    EXPECT_EQ(seen->dialogText, L"MetaTrader is closing...");
    EXPECT_TRUE(float_test::SameRect(seen->dialogRect, RECT{-1000, -1000, -900, -900}))
        << float_test::Describe(seen->dialogRect);
    EXPECT_TRUE(Eventually([&] { return !::IsWindow(button); }));
}

// The terminal's chart menu is built for a docked chart: during its
// right-click handling the chart sits in its frame, behind a cover that shows
// the floating picture, and floats again afterwards.
TEST_F(FloatingCharts, RightClickDocksTheChartBehindACoverWhileTheTerminalHandlesIt) {
    const standin::ChartWindows chart = terminal_.chart(0);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    struct AtClick {
        HWND parent = nullptr;
        LONG style = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        HWND cover = nullptr;
        bool coverVisible = false;
        LONG coverExStyle = 0;
        RECT coverRect{};
        LONG_PTR coverOf = 0;
        bool hasSnapshot = false;
    };
    std::mutex mutex;
    std::vector<AtClick> clicks;
    WatchMessage(terminal_, chart.chart, WM_RBUTTONDOWN, [&](HWND window, WPARAM w, LPARAM l) {
        AtClick click;
        click.parent = ::GetAncestor(window, GA_PARENT);
        click.style = ::GetWindowLongW(window, GWL_STYLE);
        click.wParam = w;
        click.lParam = l;
        click.cover = ::FindWindowW(L"RIGHTCLICK", nullptr);
        if (click.cover) {
            click.coverVisible = ::IsWindowVisible(click.cover) != FALSE;
            click.coverExStyle = ::GetWindowLongW(click.cover, GWL_EXSTYLE);
            click.coverRect = float_test::WindowRect(click.cover);
            click.coverOf = Property(click.cover, "Cover");
            click.hasSnapshot = Property(click.cover, "Test") && Property(click.cover, "TestBmp");
        }
        std::lock_guard<std::mutex> guard(mutex);
        clicks.push_back(click);
    });
    ASSERT_EQ(Detach(chart.chart, 0), 0);
    const RECT floating = float_test::WindowRect(chart.chart);
    const LONG floatingStyle = ::GetWindowLongW(chart.chart, GWL_STYLE);

    for (int round = 0; round < 2; ++round) {  // the cover's class is registered once
        SCOPED_TRACE(round);
        ::PostMessageW(chart.chart, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(120, 80));
        ASSERT_TRUE(Eventually([&] {
            std::lock_guard<std::mutex> guard(mutex);
            return clicks.size() == std::size_t(round + 1);
        }));
        terminal_.RunOnUiThread([] {});
        std::lock_guard<std::mutex> guard(mutex);
        const AtClick& click = clicks.back();
        EXPECT_EQ(click.parent, chart.frame);
        EXPECT_EQ(click.style, docked);
        EXPECT_EQ(click.wParam, WPARAM(MK_RBUTTON));
        EXPECT_EQ(click.lParam, MAKELPARAM(120, 80));
        ASSERT_NE(click.cover, nullptr);
        EXPECT_TRUE(click.coverVisible);
        EXPECT_NE(click.coverExStyle & WS_EX_TOPMOST, 0);
        EXPECT_TRUE(float_test::SameRect(click.coverRect, floating))
            << float_test::Describe(click.coverRect);
        EXPECT_EQ(click.coverOf, reinterpret_cast<LONG_PTR>(chart.chart));
        EXPECT_TRUE(click.hasSnapshot);
    }
    EXPECT_TRUE(Eventually([] { return ::FindWindowW(L"RIGHTCLICK", nullptr) == nullptr; }));
    EXPECT_EQ(::GetAncestor(chart.chart, GA_PARENT), ::GetDesktopWindow());
    // The system keeps top-level windows clipping their siblings.
    EXPECT_EQ(::GetWindowLongW(chart.chart, GWL_STYLE) & ~WS_CLIPSIBLINGS,
              floatingStyle & ~WS_CLIPSIBLINGS);
    EXPECT_TRUE(float_test::SameRect(float_test::WindowRect(chart.chart), floating));
    ExpectFloating(chart, docked);
}

TEST_F(FloatingCharts, FloatingCaptionFollowsTheChartsTitle) {
    const standin::ChartWindows chart = terminal_.chart(0);
    ASSERT_EQ(Detach(chart.chart, 0), 0);
    terminal_.RunOnUiThread([&] { ::SetWindowTextW(chart.frame, L"EURUSD,M5"); });
    EXPECT_EQ(float_test::StoredTitle(chart.chart), L"EURUSD,M5");
    ASSERT_EQ(Reattach(chart.chart), 0);
    // Docked again: the chart keeps its own title.
    terminal_.RunOnUiThread([&] { ::SetWindowTextW(chart.frame, L"EURUSD,M30"); });
    EXPECT_EQ(float_test::StoredTitle(chart.chart), L"EURUSD,M5");
}

// A panel's window taken out of the chart hides the frame in place.
TEST_F(FloatingCharts, HideChartFrameMarksTheChartWithoutMovingIt) {
    const standin::ChartWindows chart = terminal_.chart(1);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    const LONG_PTR ownProcedure = ::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC);
    const RECT place = float_test::WindowRect(chart.chart);

    EXPECT_EQ(hideFrame_(chart.chart), 0);
    EXPECT_EQ(Property(chart.chart, "Attached"), reinterpret_cast<LONG_PTR>(chart.chart));
    EXPECT_EQ(Property(chart.chart, "OldParent"), reinterpret_cast<LONG_PTR>(chart.frame));
    EXPECT_EQ(Property(chart.frame, "SMode"), 1);
    EXPECT_EQ(Property(chart.frame, "IsHidden"), 1);
    EXPECT_EQ(Property(chart.frame, "DrawingChild"), reinterpret_cast<LONG_PTR>(chart.chart));
    EXPECT_FALSE(::IsWindowVisible(chart.frame));
    EXPECT_EQ(::GetAncestor(chart.chart, GA_PARENT), chart.frame);
    EXPECT_EQ(::GetWindowLongW(chart.chart, GWL_STYLE), docked);
    EXPECT_EQ(::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC), ownProcedure);
    EXPECT_EQ(Property(chart.chart, "BlockAdvert"), 0);
    EXPECT_TRUE(float_test::SameRect(float_test::WindowRect(chart.chart), place));

    EXPECT_EQ(hideFrame_(chart.chart), 1);
    EXPECT_EQ(Detach(chart.chart, 0), 1);
    TerminalShowsFrame(chart.frame);
    EXPECT_FALSE(::IsWindowVisible(chart.frame));

    EXPECT_EQ(restoreFrame_(chart.chart), 0);
    EXPECT_EQ(Property(chart.chart, "Attached"), 0);
    EXPECT_EQ(Property(chart.frame, "SMode"), 2);
    EXPECT_EQ(Property(chart.frame, "IsHidden"), 0);
    EXPECT_TRUE(::IsWindowVisible(chart.frame));
    EXPECT_EQ(restoreFrame_(chart.chart), 1);

    // ReattachChart on a chart that only HideChartFrame marked shows its
    // frame again and leaves the chart's style and procedure as they are.
    ASSERT_EQ(hideFrame_(chart.chart), 0);
    EXPECT_EQ(Reattach(chart.chart), 0);
    EXPECT_EQ(Property(chart.chart, "Attached"), 0);
    EXPECT_TRUE(::IsWindowVisible(chart.frame));
    EXPECT_EQ(::GetWindowLongW(chart.chart, GWL_STYLE), docked);
    EXPECT_EQ(::GetWindowLongPtrW(chart.chart, GWLP_WNDPROC), ownProcedure);
}

// RestoreChartFrame on a chart that really floats docks it: clearing its
// mark alone would leave a floating window that nothing re-docks.
TEST_F(FloatingCharts, RestoreChartFrameOnAFloatingChartRedocksIt) {
    const standin::ChartWindows chart = terminal_.chart(2);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    ASSERT_EQ(Detach(chart.chart, 1), 0);
    EXPECT_EQ(restoreFrame_(chart.chart), 0);
    ExpectDocked(chart, docked);
}

// Two programs floating one chart at once: one floats it, the other finds it
// floating, and the docked style kept is the docked one.
TEST_F(FloatingCharts, ConcurrentDetachesFloatTheChartOnce) {
    const standin::ChartWindows chart = terminal_.chart(0);
    const LONG docked = ::GetWindowLongW(chart.chart, GWL_STYLE);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::atomic<int> ready{0};
        int results[2] = {-1, -1};
        std::vector<std::thread> programs;
        for (int i = 0; i < 2; ++i) {
            programs.emplace_back([&, i] {
                ++ready;
                while (ready.load() < 2) {
                }
                results[i] = Detach(chart.chart, 0);
            });
        }
        for (auto& program : programs) program.join();
        EXPECT_EQ(results[0] + results[1], 1);
        ExpectFloating(chart, docked);
        ASSERT_EQ(Reattach(chart.chart), 0);
        ExpectDocked(chart, docked);
    }
}

TEST_F(FloatingCharts, WindowsThatAreNoChartsChangeNothing) {
    EXPECT_EQ(Detach(nullptr, 3), 0);
    EXPECT_EQ(Reattach(nullptr), 0);
    EXPECT_EQ(hideFrame_(nullptr), 0);
    EXPECT_EQ(restoreFrame_(nullptr), 1);
    HWND gone = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  nullptr, nullptr);
    ::DestroyWindow(gone);
    EXPECT_EQ(Detach(gone, 3), 0);
    EXPECT_EQ(Reattach(gone), 0);
}

}  // namespace
