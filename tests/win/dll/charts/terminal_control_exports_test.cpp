// The exports of the main window's customization and of terminal control,
// called through Halden.dll as an MQL4 program calls them, on a thread of
// the test while the stand-in terminal runs its windows on its own.
//
// The customization is set up once per process: every test that customizes
// runs in a process of its own (ctest starts each test on its own), and one
// that finds the process already customized says so rather than failing.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/win/installer/app/screenshot.h"
#include "tests/win/dll/charts/served_log.h"
#include "tools/terminal/terminal.h"

namespace {

using standin::LogEntry;
using namespace std::chrono_literals;

using CustomizeFn = std::int32_t __stdcall(const char*, const char*, const char*);
using ChangeSymbolFn = std::int32_t __stdcall(std::int32_t, const char*);
using TesterFn = std::int32_t __stdcall();

constexpr DWORD kLogWait = 5000;
constexpr unsigned kAboutCommand = 57664;
constexpr unsigned kTesterToggle = 1402;

bool g_processCustomized = false;

std::int32_t Int(HWND window) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

std::wstring StoredTitle(HWND window) {
    wchar_t text[512] = {};
    ::InternalGetWindowText(window, text, 512);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[128] = {};
    ::GetClassNameW(window, name, 128);
    return name;
}

// Calls made on a thread of their own, as the terminal runs a program.
template <typename Call>
auto OnProgramThread(Call call) {
    decltype(call()) result{};
    std::thread([&] { result = call(); }).join();
    return result;
}

// A dialog of this process with the caption, once it is visible.
HWND WaitForDialog(const wchar_t* caption, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        HWND found = nullptr;
        while ((found = ::FindWindowExW(nullptr, found, L"#32770", caption)) != nullptr) {
            DWORD process = 0;
            ::GetWindowThreadProcessId(found, &process);
            if (process == ::GetCurrentProcessId() && ::IsWindowVisible(found)) return found;
        }
        std::this_thread::sleep_for(20ms);
    }
    return nullptr;
}

standin::TerminalOptions Options() {
    standin::TerminalOptions options;
    options.account = 123456;
    options.server = "Broker Ltd";
    options.demo = true;
    options.charts = {"EURUSD,H1"};
    options.testerPaused = true;
    return options;
}

class TerminalControlExports : public ::testing::Test {
  protected:
    void SkipWhenAlreadyCustomized() {
        if (g_processCustomized) GTEST_SKIP() << "needs a process of its own (run it alone)";
        g_processCustomized = true;
    }
    std::int32_t Customize(const char* find, const char* replacement, const char* about) {
        auto customize = halden_.Export<CustomizeFn>("CustomizeMT4Window");
        return OnProgramThread([&] { return customize(find, replacement, about); });
    }
    std::vector<LogEntry> LogSince(std::size_t from) {
        auto since = charts_test::ServedLogSince(terminal_, from);
        EXPECT_TRUE(since) << "the stand-in did not serve its queue";
        return since.value_or(std::vector<LogEntry>{});
    }
    HWND main() const { return terminal_.windows().main; }

    test_support::HaldenLibrary halden_;
    standin::Terminal terminal_{Options()};
};

TEST_F(TerminalControlExports, TheTitleLosesTheFindTextForTheRestOfTheProcess) {
    SkipWhenAlreadyCustomized();
    ASSERT_EQ(StoredTitle(main()), L"123456: Broker Ltd - Demo Account - [EURUSD,H1]");
    EXPECT_EQ(Customize("Broker Ltd", "Acme", ""), 1);
    // The current title has passed through the procedure once.
    EXPECT_EQ(StoredTitle(main()), L"123456: Acme - Demo Account - [EURUSD,H1]");
    EXPECT_NE(::GetPropA(main(), "CustomizationData"), nullptr);
    EXPECT_NE(::GetPropA(main(), "OriginalMT4MainWndProc"), nullptr);

    // The terminal's own later titles too; only the first occurrence goes.
    terminal_.OpenChart("GBPUSD,M15");
    EXPECT_EQ(StoredTitle(main()), L"123456: Acme - Demo Account - [GBPUSD,M15]");
    ::SetWindowTextW(main(), L"Broker Ltd and Broker Ltd");
    EXPECT_EQ(StoredTitle(main()), L"Acme and Broker Ltd");
    ::SetWindowTextW(main(), L"Nothing to replace");
    EXPECT_EQ(StoredTitle(main()), L"Nothing to replace");

    // A second call changes nothing.
    HANDLE record = ::GetPropA(main(), "CustomizationData");
    EXPECT_EQ(Customize("Nothing", "Other", "about:blank"), 1);
    EXPECT_EQ(::GetPropA(main(), "CustomizationData"), record);
    ::SetWindowTextW(main(), L"Nothing to replace");
    EXPECT_EQ(StoredTitle(main()), L"Nothing to replace");

    // Without an About page the terminal's own About command goes on.
    const std::size_t from = terminal_.LogSize();
    ::PostMessageW(main(), WM_COMMAND, kAboutCommand, 0);
    auto about = terminal_.WaitForLog(
        [](const LogEntry& e) { return e.message == "WM_COMMAND" && e.wParam == kAboutCommand; },
        kLogWait, from);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->text, "about box (not shown)");
}

TEST_F(TerminalControlExports, AnEmptyFindTextLeavesEveryTitleAlone) {
    SkipWhenAlreadyCustomized();
    const std::wstring before = StoredTitle(main());
    EXPECT_EQ(Customize("", "Acme", ""), 1);
    EXPECT_EQ(StoredTitle(main()), before);
    ::SetWindowTextW(main(), L"Broker Ltd");
    EXPECT_EQ(StoredTitle(main()), L"Broker Ltd");
}

TEST(TerminalControlCustomization, AFirstCallWithoutAMainWindowIsTheOnlyTry) {
    if (g_processCustomized) GTEST_SKIP() << "needs a process of its own (run it alone)";
    g_processCustomized = true;
    test_support::HaldenLibrary halden;
    auto customize = halden.Export<CustomizeFn>("CustomizeMT4Window");
    auto call = [&] {
        return OnProgramThread([&] { return customize("Broker Ltd", "Acme", ""); });
    };
    EXPECT_EQ(call(), 0);  // no terminal yet

    standin::Terminal terminal(Options());
    HWND main = terminal.windows().main;
    const std::wstring before = StoredTitle(main);
    EXPECT_EQ(call(), 1);
    EXPECT_EQ(StoredTitle(main), before);
    EXPECT_EQ(::GetPropA(main, "CustomizationData"), nullptr);
    ::SetWindowTextW(main, L"Broker Ltd");
    EXPECT_EQ(StoredTitle(main), L"Broker Ltd");
}

TEST_F(TerminalControlExports, TheAboutCommandShowsThePageInAnAboutBox) {
    SkipWhenAlreadyCustomized();
    EXPECT_EQ(Customize("Broker Ltd", "Acme", "http://127.0.0.1:9/about.html"), 1);
    const std::size_t from = terminal_.LogSize();
    ::PostMessageW(main(), WM_COMMAND, kAboutCommand, 0);
    HWND dialog = WaitForDialog(L"About", 10s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(::GetWindow(dialog, GW_OWNER), main());
    const LONG style = ::GetWindowLongW(dialog, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_SYSMENU);

    auto container = reinterpret_cast<HWND>(::GetPropA(dialog, "BrowserHwnd"));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(::GetParent(container), dialog);
    EXPECT_EQ(ClassOf(container), L"TrelmActiveXContainer");
    EXPECT_EQ(StoredTitle(container), L"About container");
    const LONG containerStyle = ::GetWindowLongW(container, GWL_STYLE);
    EXPECT_TRUE(containerStyle & WS_VSCROLL);
    EXPECT_TRUE(containerStyle & WS_HSCROLL);
    RECT client{}, inner{};
    ::GetClientRect(dialog, &client);
    RECT template_{0, 0, 298, 161};  // dialog units of the template
    ASSERT_TRUE(::MapDialogRect(dialog, &template_));
    EXPECT_EQ(client.right, template_.right);
    EXPECT_EQ(client.bottom, template_.bottom);
    // It wears the terminal's own small icon.
    auto mainIcon = ::SendMessageW(main(), WM_GETICON, ICON_SMALL, 0);
    if (!mainIcon) mainIcon = static_cast<LRESULT>(::GetClassLongPtrW(main(), GCLP_HICONSM));
    EXPECT_NE(mainIcon, 0);
    EXPECT_EQ(::SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), mainIcon);
    ::GetWindowRect(container, &inner);
    EXPECT_EQ(inner.right - inner.left, client.right);
    EXPECT_EQ(inner.bottom - inner.top, client.bottom);
    // The browser lives inside the container.
    EXPECT_NE(::GetWindow(container, GW_CHILD), nullptr);
    EXPECT_TRUE(app_test::SaveScreenshot(dialog, L"about-dialog"));

    // The container follows the dialog's size.
    RECT outer{};
    ::GetWindowRect(dialog, &outer);
    ::SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left + 120,
                   outer.bottom - outer.top + 60, SWP_NOMOVE | SWP_NOZORDER);
    ::GetClientRect(dialog, &client);
    ::GetWindowRect(container, &inner);
    EXPECT_EQ(inner.right - inner.left, client.right);
    EXPECT_EQ(inner.bottom - inner.top, client.bottom);

    // The terminal never saw its About command, and the title was customized.
    ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (::IsWindow(dialog) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_FALSE(::IsWindow(dialog));
    for (const LogEntry& entry : LogSince(from))
        EXPECT_NE(entry.wParam, kAboutCommand) << entry.text;
    EXPECT_EQ(StoredTitle(main()), L"123456: Acme - Demo Account - [EURUSD,H1]");
    EXPECT_TRUE(app_test::SaveScreenshot(main(), L"customized-main-window"));
}

TEST_F(TerminalControlExports, ChangeChartSymbolTypesIntoTheQuickNavigationBox) {
    auto change = halden_.Export<ChangeSymbolFn>("ChangeChartSymbol");
    const standin::ChartWindows chart = terminal_.chart(0);
    const std::size_t from = terminal_.LogSize();
    EXPECT_EQ(OnProgramThread([&] { return change(Int(chart.chart), "GBPUSD"); }), 1);
    auto changed = terminal_.WaitForLog(
        [](const LogEntry& e) { return e.text == "chart EURUSD,H1 -> GBPUSD,H1"; }, kLogWait, from);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->message, "WM_CHAR");
    EXPECT_EQ(changed->wParam, static_cast<std::uint32_t>(VK_RETURN));
    auto log = LogSince(from);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].window, static_cast<std::uint32_t>(Int(chart.chart)));
    EXPECT_EQ(log[0].message, "WM_CHAR");
    EXPECT_EQ(log[0].wParam, static_cast<std::uint32_t>(VK_RETURN));
    EXPECT_EQ(terminal_.ChartTitleOf(chart.frame), "GBPUSD,H1");

    // No box appears on a window that is not a chart.
    // The window belongs to the stand-in's thread, which serves the Enter
    // sent to it while this one waits.
    HWND plain = nullptr;
    terminal_.RunOnUiThread([&] {
        plain = ::CreateWindowExW(0, L"STATIC", L"plain", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    });
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(OnProgramThread([&] { return change(Int(plain), "GBPUSD"); }), 0);
    terminal_.RunOnUiThread([&] { ::DestroyWindow(plain); });
    EXPECT_EQ(OnProgramThread([&] { return change(0, "GBPUSD"); }), 0);
}

TEST_F(TerminalControlExports, TheTesterIsToggledOnlyWhenItsStateDiffers) {
    auto isPaused = halden_.Export<TesterFn>("StrategyTester_IsPaused");
    auto start = halden_.Export<TesterFn>("StrategyTester_Start");
    auto pause = halden_.Export<TesterFn>("StrategyTester_Pause");
    auto toggles = [&](std::size_t from) {
        std::size_t count = 0;
        for (const LogEntry& entry : LogSince(from)) {
            count += entry.message == "WM_COMMAND" && entry.wParam == kTesterToggle &&
                     entry.target == "main";
        }
        return count;
    };

    EXPECT_EQ(OnProgramThread(isPaused), 1);
    std::size_t from = terminal_.LogSize();
    EXPECT_EQ(OnProgramThread(pause), 1);  // already paused
    EXPECT_EQ(toggles(from), 0u);
    EXPECT_NE(OnProgramThread(start), 0);
    EXPECT_EQ(toggles(from), 1u);
    EXPECT_FALSE(terminal_.TesterPaused());
    EXPECT_EQ(OnProgramThread(isPaused), 0);

    from = terminal_.LogSize();
    EXPECT_EQ(OnProgramThread(start), 0);  // already running
    EXPECT_EQ(toggles(from), 0u);
    EXPECT_NE(OnProgramThread(pause), 0);
    EXPECT_EQ(toggles(from), 1u);
    EXPECT_EQ(OnProgramThread(isPaused), 1);

    // Without a main window there is no button and nothing to post to.
    auto override = halden_.Export<std::int32_t __stdcall(std::int32_t)>("OverrideTopLevelWindow");
    HWND gone = ::CreateWindowExW(0, L"STATIC", L"gone", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  nullptr, nullptr);
    ::DestroyWindow(gone);
    override(Int(gone));
    EXPECT_EQ(OnProgramThread(isPaused), 0);
    EXPECT_EQ(OnProgramThread(start), 0);
    EXPECT_EQ(OnProgramThread(pause), 0);
    override(0);
}

}  // namespace
