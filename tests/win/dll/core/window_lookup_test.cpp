// Finding the terminal's windows from an MQL4 program's thread while the
// windows belong to the terminal's window thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "dll/core/property_names.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "shared/win/unique_handle.h"
#include "tests/win/dll/core/terminal_window_tree.h"

namespace {

using core_test::TerminalOnWindowThread;

TEST(WindowLookup, DockedTree) {
    TerminalOnWindowThread terminal;
    EXPECT_EQ(halden::MainWindow(), terminal->main);
    EXPECT_EQ(halden::MdiClient(), terminal->mdiClient) << "the similarly named window was taken";
    EXPECT_EQ(halden::ChartFrameWindow(terminal->chart), terminal->chartFrame);
    EXPECT_EQ(halden::MarketWatchWindow(), terminal->marketWatch);
    EXPECT_EQ(halden::MarketWatchList(), terminal->marketWatchList);
    EXPECT_EQ(halden::TesterPauseButton(), terminal->testerPauseButton);
    EXPECT_EQ(halden::QuickNavigationBox(terminal->chart), terminal->quickNavigationBox)
        << "the hidden Edit was taken";
}

TEST(WindowLookup, NothingWithoutATerminal) {
    EXPECT_EQ(halden::MainWindow(), nullptr);
    EXPECT_EQ(halden::FirstTerminalWindow(), nullptr);
    EXPECT_EQ(halden::MdiClient(), nullptr);
    EXPECT_EQ(halden::MarketWatchWindow(), nullptr);
    EXPECT_EQ(halden::MarketWatchList(), nullptr);
    EXPECT_EQ(halden::TesterPauseButton(), nullptr);
    EXPECT_EQ(halden::QuickNavigationBox(nullptr), nullptr);
}

TEST(WindowLookup, FirstTerminalWindowAcceptsAnEmptyTitle) {
    TerminalOnWindowThread terminal;
    HWND untitled = nullptr;
    terminal.thread.Run([&] {
        untitled = core_test::CreateTopLevelWindow(L"Afx:MetaQuotes:Splash", L"");
        ::SetWindowPos(untitled, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    });
    EXPECT_EQ(halden::FirstTerminalWindow(), untitled);
    EXPECT_EQ(halden::MainWindow(), terminal->main);
    terminal.thread.Run([&] { ::DestroyWindow(untitled); });
}

TEST(WindowLookup, FloatingMarketWatch) {
    core_test::TerminalTreeOptions options;
    options.marketWatchFloats = true;
    TerminalOnWindowThread terminal(options);
    EXPECT_EQ(halden::MarketWatchWindow(), terminal->marketWatch);
    EXPECT_EQ(halden::MarketWatchList(), terminal->marketWatchList);
}

TEST(WindowLookup, OverrideRedirectsEveryLookupFromTheMainWindow) {
    TerminalOnWindowThread terminal;
    TerminalOnWindowThread other;
    halden::OverrideMainWindow(other->main);
    EXPECT_EQ(halden::MainWindow(), other->main);
    EXPECT_EQ(halden::MdiClient(), other->mdiClient);
    EXPECT_EQ(halden::TesterPauseButton(), other->testerPauseButton);
    halden::OverrideMainWindow(nullptr);
    EXPECT_NE(halden::MainWindow(), nullptr);
}

TEST(WindowLookup, FloatingChartFindsItsFrameThroughOldParent) {
    TerminalOnWindowThread terminal;
    HWND chart = terminal->chart;
    terminal.thread.Run([&] {
        ::SetWindowLongW(chart, GWL_STYLE, WS_POPUP | WS_VISIBLE);
        ::SetParent(chart, nullptr);
    });
    EXPECT_EQ(halden::ChartFrameWindow(chart), nullptr) << "a floating chart has no parent";

    halden::SetWindowPropertyTo(chart, halden::property::kOldParent, terminal->chartFrame);
    EXPECT_EQ(halden::ChartFrameWindow(chart), terminal->chartFrame);

    // An owner is not a parent: the frame still comes from OldParent.
    HWND owner = terminal->main;
    terminal.thread.Run(
        [&] { ::SetWindowLongPtrW(chart, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner)); });
    EXPECT_EQ(halden::ChartFrameWindow(chart), terminal->chartFrame);

    terminal.thread.Run([&] { ::DestroyWindow(chart); });
}

TEST(WindowLookup, QuickNavigationBoxAppearsWhenShown) {
    TerminalOnWindowThread terminal;
    HWND box = terminal->quickNavigationBox;
    terminal.thread.Run([&] { ::ShowWindow(box, SW_HIDE); });
    EXPECT_EQ(halden::QuickNavigationBox(terminal->chart), nullptr);
    terminal.thread.Run([&] { ::ShowWindow(box, SW_SHOWNA); });
    EXPECT_EQ(halden::QuickNavigationBox(terminal->chart), box);
}

// The terminal's window thread may be waiting for the very program that looks
// (a chart closing while its expert is inside a call): no lookup and no text
// read may need that thread.
TEST(WindowLookup, NoLookupWaitsForTheWindowThread) {
    TerminalOnWindowThread terminal;
    shared::win::UniqueHandle busy(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    shared::win::UniqueHandle release(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    shared::win::UniqueHandle done(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread blocker([&] {
        terminal.thread.Run([&] {
            ::SetEvent(busy.get());
            ::WaitForSingleObject(release.get(), 8000);
        });
    });
    ASSERT_EQ(::WaitForSingleObject(busy.get(), 5000), WAIT_OBJECT_0);

    struct {
        HWND main, first, mdiClient, marketWatch, pauseButton, quickNavigation;
        std::u16string title, className;
    } seen{};
    std::thread program([&] {
        seen.main = halden::MainWindow();
        seen.first = halden::FirstTerminalWindow();
        seen.mdiClient = halden::MdiClient();
        seen.marketWatch = halden::MarketWatchWindow();
        seen.pauseButton = halden::TesterPauseButton();
        seen.quickNavigation = halden::QuickNavigationBox(terminal->chart);
        seen.title = halden::WindowTitle(terminal->chartFrame);
        seen.className = halden::WindowClassName(terminal->main);
        ::SetEvent(done.get());
    });
    bool returned = ::WaitForSingleObject(done.get(), 2000) == WAIT_OBJECT_0;
    ::SetEvent(release.get());  // a stuck lookup ends once the thread runs again
    blocker.join();
    program.join();
    ASSERT_TRUE(returned) << "a lookup waited for the window thread";
    EXPECT_EQ(seen.main, terminal->main);
    EXPECT_EQ(seen.first, terminal->main);
    EXPECT_EQ(seen.mdiClient, terminal->mdiClient);
    EXPECT_EQ(seen.marketWatch, terminal->marketWatch);
    EXPECT_EQ(seen.pauseButton, terminal->testerPauseButton);
    EXPECT_EQ(seen.quickNavigation, terminal->quickNavigationBox);
    EXPECT_EQ(seen.title, u"EURUSD,H1");
    EXPECT_EQ(seen.className, u"MetaQuotes::MetaTrader::4.00");
}

TEST(WindowLookup, TitlesAndClassNamesAreCutToTheirLimit) {
    TerminalOnWindowThread terminal;
    EXPECT_EQ(halden::WindowTitle(terminal->main), u"12345678: Demo Server - Demo Account");
    EXPECT_EQ(halden::WindowTitle(terminal->main, 8), u"12345678");
    EXPECT_EQ(halden::WindowClassName(terminal->main, 10), u"MetaQuotes");
    EXPECT_EQ(halden::WindowTitle(nullptr), u"");
    EXPECT_EQ(halden::WindowTitle(terminal->main, 0), u"");
    EXPECT_EQ(halden::WindowClassName(terminal->main, 1500), u"MetaQuotes::MetaTrader::4.00");
    wchar_t room[4];
    EXPECT_EQ(halden::ReadWindowTitle(terminal->main, room), u"123") << "one place is the NUL";
    EXPECT_EQ(halden::ReadWindowClassName(terminal->main, room), u"Met");
    EXPECT_EQ(halden::ReadWindowTitle(terminal->main, std::span<wchar_t>()), u"");
}

}  // namespace
