// The page's terminal-control members, called from real JScript through
// window.external of a page object bound to the stand-in terminal's first
// chart as a panel binds it. What reached the terminal is read from the
// stand-in's message log: the exact messages, command ids and targets.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "dll/exchange/win/panel_properties.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/win/text.h"
#include "tests/support/ui_driver.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"
#include "tests/win/dll/charts/served_log.h"
#include "tools/terminal/terminal.h"

namespace {

using halden::script::CWBCustomizer;
using script_tests::ScriptValue;
using standin::LogEntry;
using namespace std::chrono_literals;

constexpr DWORD kLogWait = 5000;
constexpr unsigned kNewChartCommand = 33160;
constexpr unsigned kTesterToggle = 1402;
constexpr unsigned kFirstTemplateCommand = 34800;

std::string Narrow(const std::wstring& text) {
    return shared::win::WideToUtf8(text);
}

standin::TerminalOptions Options() {
    standin::TerminalOptions options;
    options.charts = {"EURUSD,H1", "GBPUSD,M15"};
    options.templates = {"default", "ADX", "Trend"};
    options.testerPaused = true;
    options.confirmPrograms = true;
    options.writeFolderFiles = true;
    return options;
}

std::uint32_t Id(HWND window) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}

class TerminalControlPage : public ::testing::Test {
  protected:
    TerminalControlPage() {
        page_->SetWindows({frame_, chart_, nullptr});
        host_.emplace(static_cast<IWBCustomizer*>(page_.get()));
    }
    ~TerminalControlPage() override {
        host_.reset();
        page_.reset();
    }

    long Integer(const std::wstring& expression) {
        ScriptValue value;
        HRESULT hr = host_->Evaluate(expression, value);
        EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_->LastError());
        return SUCCEEDED(hr) ? value.Integer() : -999;
    }
    void Run(const std::wstring& statements) {
        EXPECT_EQ(host_->Run(statements), S_OK)
            << Narrow(statements) << ": " << Narrow(host_->LastError());
    }

    std::vector<LogEntry> LogSince(std::size_t from) {
        auto since = charts_test::ServedLogSince(terminal_, from);
        EXPECT_TRUE(since) << "the stand-in did not serve its queue";
        return since.value_or(std::vector<LogEntry>{});
    }
    std::optional<LogEntry> WaitFor(std::size_t from,
                                    const std::function<bool(const LogEntry&)>& match) {
        return terminal_.WaitForLog(match, kLogWait, from);
    }
    static bool IsCommand(const LogEntry& entry, unsigned id) {
        return entry.message == "WM_COMMAND" && entry.wParam == id && entry.target == "main";
    }
    std::size_t CountCommands(std::size_t from, unsigned id) {
        std::size_t count = 0;
        for (const LogEntry& entry : LogSince(from)) count += IsCommand(entry, id);
        return count;
    }

    script_tests::Apartment apartment_;
    standin::Terminal terminal_{Options()};
    HWND frame_ = terminal_.chart(0).frame;
    HWND chart_ = terminal_.chart(0).chart;
    shared::win::ComPtr<CWBCustomizer> page_ = CWBCustomizer::Create();
    std::optional<script_tests::ScriptHost> host_;
};

TEST_F(TerminalControlPage, ForceTickTicksTheChartThenItsFrame) {
    const std::size_t from = terminal_.LogSize();
    Run(L"external.ForceTick();");
    ASSERT_TRUE(WaitFor(from, [](const LogEntry& e) {
        return e.message == "0x1400" && e.text == "tick 1" && e.target.starts_with("frame");
    }));
    std::vector<std::pair<std::string, std::uint32_t>> seen;
    for (const LogEntry& entry : LogSince(from)) seen.emplace_back(entry.message, entry.window);
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"MetaTrader4_Internal_Message", Id(chart_)},
        {"0x1400", Id(chart_)},
        {"MetaTrader4_Internal_Message", Id(frame_)},
        {"0x1400", Id(frame_)},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(terminal_.TickCount(chart_), 1u);
    EXPECT_EQ(terminal_.TickCount(frame_), 1u);
}

TEST_F(TerminalControlPage, TesterIsToggledOnlyWhenItsStateDiffers) {
    EXPECT_EQ(Integer(L"external.StrategyTesterPaused"), 1);
    std::size_t from = terminal_.LogSize();
    Run(L"external.PauseStrategyTester();");
    EXPECT_EQ(CountCommands(from, kTesterToggle), 0u);

    Run(L"external.StartStrategyTester();");
    ASSERT_TRUE(WaitFor(from, [](const LogEntry& e) {
        return IsCommand(e, kTesterToggle) && e.text == "tester running";
    }));
    EXPECT_FALSE(terminal_.TesterPaused());
    EXPECT_EQ(Integer(L"external.StrategyTesterPaused"), 0);

    from = terminal_.LogSize();
    Run(L"external.StartStrategyTester();");
    EXPECT_EQ(CountCommands(from, kTesterToggle), 0u);
    Run(L"external.PauseStrategyTester();");
    ASSERT_TRUE(WaitFor(from, [](const LogEntry& e) {
        return IsCommand(e, kTesterToggle) && e.text == "tester paused";
    }));
    EXPECT_EQ(CountCommands(from, kTesterToggle), 1u);
    EXPECT_EQ(Integer(L"external.StrategyTesterPaused"), 1);
}

TEST_F(TerminalControlPage, IsStrategyTesterReadsTheFrameTitle) {
    EXPECT_EQ(Integer(L"external.IsStrategyTester"), 0);
    ::SetWindowTextW(frame_, L"EURUSD,H1 (visual mode)");
    EXPECT_EQ(Integer(L"external.IsStrategyTester"), 1);
    ::SetWindowTextW(frame_, L"EURUSD,H1 (visual mode");
    EXPECT_EQ(Integer(L"external.IsStrategyTester"), 0);
    // Only the first 98 characters are read.
    ::SetWindowTextW(frame_, (L"(" + std::wstring(97, L'x') + L")").c_str());
    EXPECT_EQ(Integer(L"external.IsStrategyTester"), 0);
    ::SetWindowTextW(frame_, (L"(" + std::wstring(96, L'x') + L")").c_str());
    EXPECT_EQ(Integer(L"external.IsStrategyTester"), 1);
}

TEST_F(TerminalControlPage, OpenChartSelectsTheSymbolAndPostsTheNewChartCommand) {
    std::size_t from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.OpenChart('gbpusd')"), 1);
    ASSERT_TRUE(WaitFor(from, [](const LogEntry& e) {
        return IsCommand(e, kNewChartCommand) && e.text.starts_with("new chart GBPUSD,H1 frame");
    }));
    ASSERT_EQ(terminal_.charts().size(), 3u);

    // Any letter case names the Market Watch item.
    from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.OpenChart('eurusd')"), 1);
    ASSERT_TRUE(WaitFor(from, [](const LogEntry& e) {
        return IsCommand(e, kNewChartCommand) && e.text.starts_with("new chart EURUSD,H1 frame");
    }));

    from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.OpenChart('EURUSDX')"), 0);
    EXPECT_EQ(Integer(L"external.OpenChart('')"), 0);
    EXPECT_EQ(CountCommands(from, kNewChartCommand), 0u);
    EXPECT_EQ(terminal_.charts().size(), 4u);
}

TEST_F(TerminalControlPage, OpenChartAndScriptAnswersTheNewChartAndSwitchesItsTimeframe) {
    std::size_t from = terminal_.LogSize();
    const long handle = Integer(L"external.OpenChartAndScript('usdjpy', 240, 0, '', 0)");
    ASSERT_EQ(terminal_.charts().size(), 3u);
    const standin::ChartWindows opened = terminal_.charts().back();
    EXPECT_EQ(static_cast<std::uint32_t>(handle), Id(opened.chart));
    auto log = LogSince(from);
    std::vector<std::pair<unsigned, std::string>> commands;
    for (const LogEntry& entry : log) {
        if (entry.message == "WM_COMMAND")
            commands.emplace_back(entry.wParam, entry.text.substr(0, 30));
    }
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].first, kNewChartCommand);
    EXPECT_EQ(commands[1],
              (std::pair<unsigned, std::string>{33136, "timeframe USDJPY,H1 -> USDJPY,"}));
    EXPECT_EQ(terminal_.ChartTitleOf(opened.frame), "USDJPY,H4");
    // Three ticks on the new chart.
    ASSERT_TRUE(WaitFor(from, [&](const LogEntry& e) {
        return e.message == "0x1400" && e.window == Id(opened.chart) && e.text == "tick 3";
    }));

    // A timeframe without a command opens the chart as it comes.
    from = terminal_.LogSize();
    EXPECT_NE(Integer(L"external.OpenChartAndScript('AUDUSD', 43200, 0, '', 0)"), 0);
    EXPECT_EQ(terminal_.ChartTitleOf(terminal_.charts().back().frame), "AUDUSD,H1");
    for (const LogEntry& entry : LogSince(from)) {
        if (entry.message == "WM_COMMAND") EXPECT_EQ(entry.wParam, kNewChartCommand) << entry.text;
    }

    // No symbol of that name: no command, no chart.
    from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.OpenChartAndScript('NOSUCH', 60, 0, '', 0)"), 0);
    EXPECT_EQ(CountCommands(from, kNewChartCommand), 0u);
    EXPECT_EQ(terminal_.charts().size(), 4u);
}

TEST_F(TerminalControlPage, WithoutItsFrameThePageFindsNoNewChart) {
    // The chart still opens, but without the frame's MDI client no window
    // is taken for it: not one of the desktop's.
    page_->SetWindows({nullptr, nullptr, nullptr});
    std::size_t from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.OpenChartAndScript('USDJPY', 60, 0, '', 0)"), 0);
    EXPECT_EQ(CountCommands(from, kNewChartCommand), 1u);
    EXPECT_EQ(CountCommands(from, 35400), 0u);
    EXPECT_EQ(terminal_.charts().size(), 3u);
    EXPECT_EQ(Integer(L"external.FindEAWindow('x', 1, 'y')"), 0);
    EXPECT_EQ(Integer(L"external.IsStrategyTester"), 0);
    Run(L"external.ForceTick();");  // nothing to tick
}

TEST_F(TerminalControlPage, WithoutMarketWatchNoChartOpens) {
    HWND list = terminal_.windows().marketWatchList;
    terminal_.RunOnUiThread([&] { ::DestroyWindow(list); });
    std::size_t from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.OpenChart('EURUSD')"), 0);
    EXPECT_EQ(Integer(L"external.OpenChartAndScript('EURUSD', 60, 0, '', 0)"), 0);
    EXPECT_EQ(CountCommands(from, kNewChartCommand), 0u);
    EXPECT_EQ(terminal_.charts().size(), 2u);
}

// Flags bit 2 floats the new chart as the Dock button's callers want it:
// its frame hidden, a Dock button on it, and the button brings it home. The
// template asked for after floating still reaches the new chart.
TEST_F(TerminalControlPage, OpenChartAndScriptFloatsTheNewChartWithADockButton) {
    std::size_t from = terminal_.LogSize();
    const long handle = Integer(L"external.OpenChartAndScript('USDJPY', 60, 1, 'adx', 4)");
    ASSERT_EQ(terminal_.charts().size(), 3u);
    const standin::ChartWindows opened = terminal_.charts().back();
    ASSERT_EQ(static_cast<std::uint32_t>(handle), Id(opened.chart));
    auto applied = WaitFor(from, [](const LogEntry& e) {
        return e.message == "WM_COMMAND" && e.text.starts_with("template ");
    });
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->text, "template ADX applied to USDJPY,H1");

    EXPECT_EQ(::GetAncestor(opened.chart, GA_PARENT), ::GetDesktopWindow());
    EXPECT_EQ(::GetWindowLongW(opened.chart, GWL_STYLE) & WS_CHILD, 0);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(::GetPropA(opened.chart, "Attached")), 1);
    EXPECT_EQ(::GetPropA(opened.chart, "OldParent"), opened.frame);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(::GetPropA(opened.frame, "IsHidden")), 1);
    EXPECT_FALSE(::IsWindowVisible(opened.frame));
    EXPECT_TRUE(::IsWindowVisible(opened.chart));
    HWND button = nullptr;
    const ULONGLONG deadline = ::GetTickCount64() + kLogWait;
    while (!(button = static_cast<HWND>(::GetPropA(opened.chart, "RedockButton"))) &&
           ::GetTickCount64() < deadline)
        ::Sleep(10);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(::GetDlgCtrlID(button), 9212);
    EXPECT_EQ(::GetAncestor(button, GA_PARENT), opened.chart);
    // The page's own chart stays where it was.
    EXPECT_EQ(::GetAncestor(chart_, GA_PARENT), frame_);

    ::PostMessageW(button, BM_CLICK, 0, 0);
    while (::IsWindow(button) && ::GetTickCount64() < deadline + kLogWait) ::Sleep(10);
    EXPECT_FALSE(::IsWindow(button));
    terminal_.RunOnUiThread([] {});
    EXPECT_EQ(::GetAncestor(opened.chart, GA_PARENT), opened.frame);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(::GetPropA(opened.chart, "Attached")), 0);
    EXPECT_TRUE(::IsWindowVisible(opened.frame));
}

TEST_F(TerminalControlPage, OpenChartAndScriptAppliesATemplateByItsPosition) {
    std::size_t from = terminal_.LogSize();
    const long handle = Integer(L"external.OpenChartAndScript('XAUUSD', 0, 1, 'adx', 0)");
    ASSERT_NE(handle, 0);
    auto applied = WaitFor(from, [](const LogEntry& e) {
        return e.message == "WM_COMMAND" && e.text.starts_with("template ");
    });
    ASSERT_TRUE(applied);
    // The stand-in finds the same file at that position.
    EXPECT_EQ(applied->text, "template ADX applied to XAUUSD,H1");
    EXPECT_GE(applied->wParam, kFirstTemplateCommand);
    EXPECT_LT(applied->wParam, kFirstTemplateCommand + 3);
    EXPECT_EQ(terminal_.TemplateOf(reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle))),
              "ADX");
}

TEST_F(TerminalControlPage, AMissingTemplateIsToldUnlessTheFlagsSilenceIt) {
    test_support::UiDriver driver;
    // Flags 2: the chart opens without a word.
    std::size_t from = terminal_.LogSize();
    EXPECT_NE(Integer(L"external.OpenChartAndScript('USDCHF', 0, 1, 'Nowhere', 2)"), 0);
    EXPECT_EQ(terminal_.charts().size(), 3u);
    for (const LogEntry& entry : LogSince(from)) {
        EXPECT_FALSE(entry.text.starts_with("template")) << entry.text;
    }
    EXPECT_TRUE(driver.Dialogs().empty()) << Narrow(driver.Report());

    driver.Expect({.caption = L"Nowhere", .icon = test_support::IconKind::Warning},
                  test_support::Answer::Button(IDOK));
    EXPECT_NE(Integer(L"external.OpenChartAndScript('USDCHF', 0, 1, 'Nowhere', 0)"), 0);
    ASSERT_TRUE(driver.WaitForExpectations(5s)) << Narrow(driver.Report());
    auto dialogs = driver.Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, L"Missing template!");
    // The chart stays open.
    EXPECT_EQ(terminal_.charts().size(), 4u);
}

TEST_F(TerminalControlPage, OpenChartAndScriptStartsAProgramAndConfirmsItsDialog) {
    // The stand-in shows a window titled with the program's name for each
    // program it starts. Without flag 1 nobody confirms it; a confirmation
    // would look at once, well before the next chart has opened.
    auto confirmedLine = [](const std::string& name) {
        return [line = "program \"" + name + "\" confirmed"](const LogEntry& e) {
            return e.message == "WM_COMMAND" && e.text == line;
        };
    };
    std::size_t from = terminal_.LogSize();
    EXPECT_NE(Integer(L"external.OpenChartAndScript('GBPUSD', 0, 14, 'Quiet Script', 0)"), 0);
    HWND quiet = ::FindWindowW(nullptr, L"Quiet Script");
    ASSERT_NE(quiet, nullptr);

    const long handle = Integer(L"external.OpenChartAndScript('GBPUSD', 0, 16, 'Trend Script', 1)");
    ASSERT_NE(handle, 0);
    auto started = WaitFor(from, [](const LogEntry& e) {
        return e.message == "MetaTrader4_Internal_Message" &&
               e.text == "started program \"Trend Script\" kind 16";
    });
    ASSERT_TRUE(started);
    EXPECT_EQ(started->window, static_cast<std::uint32_t>(handle));
    EXPECT_EQ(started->wParam, 16u);
    auto confirmed = WaitFor(from, confirmedLine("Trend Script"));
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->window, static_cast<std::uint32_t>(handle));
    EXPECT_EQ(::FindWindowW(nullptr, L"Trend Script"), nullptr);

    std::size_t confirmations = 0;
    for (const LogEntry& entry : LogSince(from)) {
        confirmations += confirmedLine("Trend Script")(entry);
        EXPECT_FALSE(confirmedLine("Quiet Script")(entry));
    }
    EXPECT_EQ(confirmations, 1u);
    EXPECT_TRUE(::IsWindow(quiet));
}

TEST_F(TerminalControlPage, FindEAWindowByTheMarksOfThePrograms) {
    HWND second = terminal_.chart(1).frame;
    ASSERT_EQ(halden::exchange::SetPanelProperty(second, L"EAName", L"Trend Expert"), 1);
    ASSERT_EQ(halden::exchange::SetPanelProperty(second, L"EAAdvertiserId", L"4711"), 1);
    ASSERT_EQ(halden::exchange::SetPanelProperty(frame_, L"EAInstanceId", L"first-chart"), 1);
    const struct {
        const wchar_t* call;
        HWND expected;
    } cases[] = {
        {L"external.FindEAWindow('trend expert', 0, '')", second},
        {L"external.FindEAWindow('', 4711, '')", second},
        {L"external.FindEAWindow('', 0, 'FIRST-CHART')", frame_},
        {L"external.FindEAWindow('nobody', 4711, '')", second},
        {L"external.FindEAWindow('nobody', 1, 'nothing')", nullptr},
        {L"external.FindEAWindow('', 0, '')", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<std::uint32_t>(Integer(c.call)), Id(c.expected)) << Narrow(c.call);
    }
}

TEST_F(TerminalControlPage, ShowMDIWindowActivatesThroughTheParent) {
    HWND second = terminal_.chart(1).frame;
    std::size_t from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.ShowMDIWindow(" + std::to_wstring(Id(frame_)) + L")"), 1);
    auto activated = WaitFor(from, [](const LogEntry& e) { return e.message == "WM_MDIACTIVATE"; });
    ASSERT_TRUE(activated);
    EXPECT_EQ(activated->target, "mdi-client");
    EXPECT_EQ(activated->wParam, Id(frame_));
    EXPECT_EQ(activated->text, "activate frame EURUSD,H1");
    LogSince(from);  // the activation itself follows the log line
    EXPECT_EQ(terminal_.ActiveChartFrame(), frame_);
    EXPECT_NE(frame_, second);

    // Not an MDI child: still 1.
    from = terminal_.LogSize();
    EXPECT_EQ(
        Integer(L"external.ShowMDIWindow(" + std::to_wstring(Id(terminal_.windows().main)) + L")"),
        1);
    EXPECT_EQ(Integer(L"external.ShowMDIWindow(0)"), 1);
    for (const LogEntry& entry : LogSince(from)) EXPECT_NE(entry.message, "WM_MDIACTIVATE");
}

TEST_F(TerminalControlPage, BringMT4ToFrontRestoresAMinimisedTerminal) {
    HWND main = terminal_.windows().main;
    ::ShowWindow(main, SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(main));
    Run(L"external.BringMT4ToFront();");
    EXPECT_FALSE(::IsIconic(main));
    RECT before{}, after{};
    ::GetWindowRect(main, &before);
    Run(L"external.BringMT4ToFront();");
    ::GetWindowRect(main, &after);
    EXPECT_TRUE(::EqualRect(&before, &after));
}

TEST_F(TerminalControlPage, ChangeSymbolTypesIntoTheQuickNavigationBox) {
    std::size_t from = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.ChangeSymbol('USDJPY', 60)"), 1);
    auto changed = WaitFor(from, [](const LogEntry& e) {
        return e.message == "WM_CHAR" && e.text == "chart EURUSD,H1 -> USDJPY,H1";
    });
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->wParam, static_cast<std::uint32_t>(VK_RETURN));
    EXPECT_TRUE(changed->target.starts_with("quick-navigation"));
    auto opened = LogSince(from);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened[0].message, "WM_CHAR");
    EXPECT_EQ(opened[0].window, Id(chart_));
    EXPECT_TRUE(opened[0].text.starts_with("quick navigation box 0x")) << opened[0].text;
    EXPECT_EQ(terminal_.ChartTitleOf(frame_), "USDJPY,H1");
}

}  // namespace
