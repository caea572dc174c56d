// How the stand-in terminal answers the command ids and internal messages
// that the library sends it, and that it logs each of them.
#include "tests/win/tools/terminal/terminal_fixture.h"

#include <commctrl.h>

namespace terminal_test {
namespace {

using standin::LogEntry;

constexpr UINT kTickMessage = 0x1400;

void SelectListItem(HWND list, int index) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = index >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    ::SendMessageW(list, LVM_SETITEMSTATE, index >= 0 ? index : WPARAM(-1),
                   reinterpret_cast<LPARAM>(&state));
}

using TerminalCommands = StandInTest;

TEST_F(TerminalCommands, NewChartOpensForTheSelectedMarketWatchSymbol) {
    Start();
    SelectListItem(windows().marketWatchList, 1);  // GBPUSD
    auto entry = PostAndWait(windows().main, WM_COMMAND, 33160, 0, TextStartsWith("new chart"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text.rfind("new chart GBPUSD,H1 frame ", 0), 0u) << entry->text;
    auto charts = terminal().charts();
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(TextOf(charts[1].frame), "GBPUSD,H1");
    EXPECT_EQ(terminal().ActiveChartFrame(), charts[1].frame);

    SelectListItem(windows().marketWatchList, -1);
    entry = PostAndWait(windows().main, WM_COMMAND, 33160, 0, TextStartsWith("new chart"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text, "new chart: no symbol selected");
    EXPECT_EQ(terminal().charts().size(), 2u);
}

TEST_F(TerminalCommands, TesterToggleFlipsThePauseButtonText) {
    Start();
    HWND button = windows().pauseButton;
    EXPECT_TRUE(terminal().TesterPaused());
    EXPECT_EQ(TextOf(button), ">>");
    struct Step {
        bool click;  // the user's click instead of the command
        const char* logged;
        const char* text;
        bool paused;
    };
    const Step steps[] = {
        {false, "tester running", "||", false},
        {false, "tester paused", ">>", true},
        {true, "tester running", "||", false},
    };
    for (const Step& step : steps) {
        std::optional<LogEntry> entry =
            step.click ? SendAndFind(button, BM_CLICK, 0, 0, TextStartsWith("tester"))
                       : PostAndWait(windows().main, WM_COMMAND, 1402, 0, TextStartsWith("tester"));
        ASSERT_TRUE(entry) << step.logged;
        EXPECT_EQ(entry->text, step.logged);
        EXPECT_EQ(TextOf(button), step.text);
        EXPECT_EQ(TextOf(button).find('>') != std::string::npos, step.paused);
        EXPECT_EQ(terminal().TesterPaused(), step.paused);
    }
}

TEST_F(TerminalCommands, TesterCanStartRunning) {
    auto options = Options();
    options.testerPaused = false;
    Start(options);
    EXPECT_EQ(TextOf(windows().pauseButton), "||");
}

TEST_F(TerminalCommands, TimeframeCommandsSwitchTheActiveChart) {
    Start();
    struct Case {
        WPARAM command;
        const char* period;
    };
    const Case cases[] = {{33137, "M1"}, {33138, "M5"}, {33139, "M15"}, {33140, "M30"},
                          {35400, "H1"}, {33136, "H4"}, {33134, "D1"},  {33141, "W1"}};
    HWND frame = terminal().chart(0).frame;
    for (const Case& c : cases) {
        std::string title = std::string("EURUSD,") + c.period;
        auto entry =
            PostAndWait(windows().main, WM_COMMAND, c.command, 0, TextStartsWith("timeframe"));
        ASSERT_TRUE(entry) << c.command;
        EXPECT_EQ(entry->text.substr(entry->text.size() - title.size()), title);
        EXPECT_EQ(TextOf(frame), title);
        EXPECT_NE(TextOf(windows().main).find("[" + title + "]"), std::string::npos);
    }
}

TEST_F(TerminalCommands, TemplateAndSymbolSetCommandsUseTheFolderFiles) {
    folder_.WriteFile(L"symbolsets\\majors.set", "USDJPY\r\nEURUSD\r\n");
    Start();
    HWND frame = terminal().chart(0).frame;
    struct Case {
        WPARAM command;
        const char* logged;
    };
    const Case cases[] = {
        {34800, "template default applied to EURUSD,H1"},
        {34801, "template 1: no such template"},
        {35200, "symbol set majors applied: 2 symbols"},
        {35201, "symbol set 1: no such set"},
        {51705, "symbol set (MetaTrader 5) 5: no such set"},
        {33171, "symbols dialog shown: 6 symbols"},
        {57664, "about box (not shown)"},
        {40001, "unhandled command"},
    };
    for (const Case& c : cases) {
        auto entry = PostAndWait(windows().main, WM_COMMAND, c.command, 0,
                                 [](const LogEntry& e) { return e.message == "WM_COMMAND"; });
        ASSERT_TRUE(entry) << c.command;
        EXPECT_EQ(entry->text, c.logged);
        EXPECT_EQ(entry->wParam, c.command);
    }
    EXPECT_EQ(terminal().TemplateOf(frame), "default");
    EXPECT_EQ(terminal().MarketWatchSymbols(), (std::vector<std::string>{"USDJPY", "EURUSD"}));
    EXPECT_EQ(::SendMessageW(windows().marketWatchList, LVM_GETITEMCOUNT, 0, 0), 2);
}

using TerminalInternalMessage = StandInTest;

TEST_F(TerminalInternalMessage, AForcedTickIsTheRequestFollowedByTheTickMessage) {
    Start();
    UINT internal = terminal().internalMessage();
    ASSERT_EQ(internal, ::RegisterWindowMessageA("MetaTrader4_Internal_Message"));
    auto chart = terminal().chart(0);
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    struct Case {
        const char* name;
        HWND target;
        std::vector<Message> messages;
        const char* lastLogged;
        unsigned chartTicks, frameTicks;  // totals after the case
    };
    const Case cases[] = {
        {"request then tick",
         chart.chart,
         {{internal, 2, 1}, {kTickMessage, 17, 0}},
         "tick 1",
         1,
         0},
        {"tick alone", chart.chart, {{kTickMessage, 17, 0}}, "not a tick", 1, 0},
        {"wrong tick parameter",
         chart.chart,
         {{internal, 2, 1}, {kTickMessage, 16, 0}},
         "not a tick",
         1,
         0},
        {"the frame counts its own",
         chart.frame,
         {{internal, 2, 1}, {kTickMessage, 17, 0}},
         "tick 1",
         1,
         1},
        {"pending request completes later", chart.chart, {{kTickMessage, 17, 0}}, "tick 2", 2, 1},
        {"main window is no chart",
         windows().main,
         {{internal, 2, 1}},
         "tick request ignored: not a chart",
         2,
         1},
    };
    for (const Case& c : cases) {
        std::size_t from = terminal().LogSize();
        for (const Message& m : c.messages) {
            ASSERT_TRUE(::PostMessageW(c.target, m.message, m.wParam, m.lParam));
        }
        auto entry = terminal().WaitForLog(
            [&](const LogEntry& e) { return e.window == std::uint32_t(std::uintptr_t(c.target)); },
            kWaitMs, from + c.messages.size() - 1);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(entry->text, c.lastLogged) << c.name;
        EXPECT_EQ(terminal().TickCount(chart.chart), c.chartTicks) << c.name;
        EXPECT_EQ(terminal().TickCount(chart.frame), c.frameTicks) << c.name;
    }
}

TEST_F(TerminalInternalMessage, NavigatorRefreshNeedsTheFolderMessage) {
    Start();
    std::wstring folder = folder_.path();
    folder.pop_back();
    // The senders register the narrow folder path; it names the same message.
    UINT folderMessage = ::RegisterWindowMessageA(shared::win::WideToAnsi(folder).c_str());
    ASSERT_EQ(terminal().folderMessage(), folderMessage);
    UINT withSlash = ::RegisterWindowMessageW(folder_.path().c_str());
    HWND tree = windows().navigatorTree;
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<wchar_t*>(L"Added by a program");
    insert.item.lParam = 7;
    ::SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
    LRESULT itemsBefore = ::SendMessageW(tree, TVM_GETCOUNT, 0, 0);

    UINT internal = terminal().internalMessage();
    struct Case {
        HWND target;
        LPARAM lParam;
        const char* logged;
        unsigned refreshes;
    };
    const Case cases[] = {
        {windows().main, LPARAM(withSlash),
         "navigator refresh rejected: lParam is not the folder's message", 0},
        {windows().main, 0, "navigator refresh rejected: lParam is not the folder's message", 0},
        {terminal().chart(0).chart, LPARAM(folderMessage),
         "navigator refresh ignored: not the main window", 0},
        {windows().main, LPARAM(folderMessage), "navigator refreshed", 1},
    };
    for (const Case& c : cases) {
        auto entry = PostAndWait(c.target, internal, 12349, c.lParam,
                                 [](const LogEntry& e) { return e.wParam == 12349; });
        ASSERT_TRUE(entry) << c.logged;
        EXPECT_EQ(entry->text.rfind(c.logged, 0), 0u) << entry->text;
        EXPECT_EQ(terminal().NavigatorRefreshes(), c.refreshes) << c.logged;
    }
    // The rescan rebuilds the tree: what a program added is gone.
    EXPECT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), itemsBefore - 1);
}

TEST_F(TerminalInternalMessage, ItemsSurviveARefreshWhenRebuildingIsOff) {
    auto options = Options();
    options.rebuildNavigatorOnRefresh = false;
    Start(options);
    HWND tree = windows().navigatorTree;
    LRESULT items = ::SendMessageW(tree, TVM_GETCOUNT, 0, 0);
    ASSERT_TRUE(PostAndWait(windows().main, terminal().internalMessage(), 12349,
                            terminal().folderMessage(), TextIs("navigator refreshed")));
    EXPECT_EQ(::SendMessageW(tree, TVM_GETCOUNT, 0, 0), items);
}

TEST_F(TerminalInternalMessage, ProgramCodesStartTheNamedProgramOnAChart) {
    Start();
    static const char kScript[] = "Period Converter";
    auto chart = terminal().chart(0);
    LPARAM name = reinterpret_cast<LPARAM>(kScript);
    struct Case {
        HWND target;
        WPARAM code;
        LPARAM lParam;
        const char* logged;
    };
    const Case cases[] = {
        {chart.chart, 14, name, "started program \"Period Converter\" kind 14"},
        {chart.chart, 15, name, "started program \"Period Converter\" kind 15"},
        {chart.chart, 16, name, "started program \"Period Converter\" kind 16"},
        {chart.frame, 14, name, "program start ignored: not a chart window"},
        {chart.chart, 14, 0x10, "program start ignored: unreadable name"},
    };
    for (const Case& c : cases) {
        auto entry = PostAndWait(
            c.target, terminal().internalMessage(), c.code, c.lParam,
            [](const LogEntry& e) { return e.message == "MetaTrader4_Internal_Message"; });
        ASSERT_TRUE(entry) << c.logged;
        EXPECT_EQ(entry->text, c.logged);
    }
    EXPECT_EQ(terminal().ProgramsOn(chart.chart), std::vector<std::string>(3, kScript));
}

using TerminalQuickNavigation = StandInTest;

TEST_F(TerminalQuickNavigation, EnterOpensTheBoxAndEnterInTheBoxSwitchesTheChart) {
    Start();
    auto chart = terminal().chart(0);
    struct Case {
        const char* typed;
        const char* title;  // the chart's title afterwards
        const char* logged;
    };
    const Case cases[] = {
        {"gbpusd", "GBPUSD,H1", "chart EURUSD,H1 -> GBPUSD,H1"},
        {"M5", "GBPUSD,M5", "chart GBPUSD,H1 -> GBPUSD,M5"},
        {"usdjpy,d1", "USDJPY,D1", "chart GBPUSD,M5 -> USDJPY,D1"},
        {"NOSUCH", "USDJPY,D1", "unknown symbol \"NOSUCH\""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SendAndFind(chart.chart, WM_CHAR, VK_RETURN, 0,
                                TextStartsWith("quick navigation box 0x")));
        HWND box = terminal().QuickNavigationBox(chart.chart);
        ASSERT_TRUE(box) << c.typed;
        EXPECT_EQ(::lstrcmpiW(ClassOf(box).c_str(), L"edit"), 0);
        EXPECT_TRUE(::IsWindowVisible(box));
        EXPECT_EQ(::GetParent(box), chart.chart);
        // As the library hands the symbol over: narrow text, then a posted Enter.
        ::SetWindowTextA(box, c.typed);
        auto entry = PostAndWait(box, WM_CHAR, VK_RETURN, 0, [&](const LogEntry& e) {
            return e.window == std::uintptr_t(box);
        });
        ASSERT_TRUE(entry) << c.typed;
        EXPECT_EQ(entry->text, c.logged);
        EXPECT_EQ(TextOf(chart.frame), c.title);
        for (int i = 0; i < 100 && ::IsWindow(box); ++i) ::Sleep(20);
        EXPECT_FALSE(::IsWindow(box)) << c.typed;
        EXPECT_FALSE(terminal().QuickNavigationBox(chart.chart));
    }
}

TEST_F(TerminalQuickNavigation, EscapeClosesTheBoxAndASecondEnterKeepsIt) {
    Start();
    HWND chart = terminal().chart(0).chart;
    ASSERT_TRUE(SendAndFind(chart, WM_CHAR, VK_RETURN, 0, TextStartsWith("quick navigation box")));
    HWND box = terminal().QuickNavigationBox(chart);
    ASSERT_TRUE(
        SendAndFind(chart, WM_CHAR, VK_RETURN, 0, TextIs("quick navigation box already open")));
    EXPECT_EQ(terminal().QuickNavigationBox(chart), box);
    ASSERT_TRUE(PostAndWait(box, WM_CHAR, VK_ESCAPE, 0, TextIs("closed")));
    for (int i = 0; i < 100 && ::IsWindow(box); ++i) ::Sleep(20);
    EXPECT_FALSE(::IsWindow(box));
    EXPECT_EQ(TextOf(terminal().chart(0).frame), "EURUSD,H1");
}

using TerminalWindowMessages = StandInTest;

TEST_F(TerminalWindowMessages, MdiActivationRefreshAndKeysAreLoggedAndAnswered) {
    auto options = Options();
    options.charts = {"EURUSD,H1", "GBPUSD,H1"};
    Start(options);
    auto first = terminal().chart(0);
    ASSERT_EQ(terminal().ActiveChartFrame(), terminal().chart(1).frame);

    auto entry = PostAndWait(windows().mdiClient, WM_MDIACTIVATE, WPARAM(first.frame), 0,
                             [](const LogEntry& e) { return e.message == "WM_MDIACTIVATE"; });
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->target, "mdi-client");
    EXPECT_EQ(entry->text, "activate frame EURUSD,H1");
    ::SendMessageW(windows().mdiClient, WM_NULL, 0, 0);  // the activation has run
    EXPECT_EQ(terminal().ActiveChartFrame(), first.frame);
    EXPECT_NE(TextOf(windows().main).find("[EURUSD,H1]"), std::string::npos);

    entry = PostAndWait(windows().child42, 1125, 0, 0, TextIs("refresh"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->target, "child-42");
    EXPECT_EQ(entry->message, "WM_USER+101");

    HWND list = windows().marketWatchList;
    SelectListItem(list, 3);
    ASSERT_TRUE(PostAndWait(list, WM_KEYDOWN, VK_HOME, 0, TextIs("select first symbol")));
    ::SendMessageW(list, WM_NULL, 0, 0);
    EXPECT_EQ(::SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 0);
}

TEST_F(TerminalWindowMessages, NavigatorDoubleClickOnTheTerminalsOwnItemIsItsOwn) {
    Start();
    HWND tree = windows().navigatorTree;
    auto root = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
    NMHDR header{tree, 35439, UINT(NM_DBLCLK)};
    auto entry = SendAndFind(windows().navigator, WM_NOTIFY, 35439,
                             reinterpret_cast<LPARAM>(&header), TextStartsWith("double-click"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text, "double-click on \"Accounts\"");
    EXPECT_EQ(entry->target, "navigator");
}

}  // namespace
}  // namespace terminal_test
