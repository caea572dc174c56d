// The stand-in terminal's window tree: the class names, control ids and
// parentage by which the library finds the terminal's windows.
#include "tests/win/tools/terminal/terminal_fixture.h"

#include <commctrl.h>

#include <vector>

namespace terminal_test {
namespace {

using TerminalTree = StandInTest;

struct DescendantSearch {
    const std::function<bool(HWND)>* match;
    HWND found;
};

BOOL CALLBACK TakeFirstMatch(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<DescendantSearch*>(data);
    if (!(*search->match)(window)) return TRUE;
    search->found = window;
    return FALSE;
}

// The first descendant of `root`, in the system's order, that satisfies `match`.
HWND FirstDescendant(HWND root, const std::function<bool(HWND)>& match) {
    DescendantSearch search{&match, nullptr};
    ::EnumChildWindows(root, TakeFirstMatch, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ChildById(HWND parent, int id) {
    return ::GetDlgItem(parent, id);
}

BOOL CALLBACK CollectMainWindow(HWND window, LPARAM data) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != ::GetCurrentProcessId()) return TRUE;
    if (ClassOf(window).find(L"MetaQuotes") == std::wstring::npos) return TRUE;
    if (TextOf(window).empty()) return TRUE;
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

// The top-level windows of this process whose class holds "MetaQuotes" and
// whose title is not empty.
std::vector<HWND> TerminalMainWindows() {
    std::vector<HWND> found;
    ::EnumWindows(CollectMainWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST_F(TerminalTree, EveryWindowHasItsClassIdAndParent) {
    Start();
    const auto& w = windows();
    struct Case {
        const char* name;
        HWND window;
        const wchar_t* classPrefix;
        int id;
        HWND parent;
    };
    const Case cases[] = {
        {"MDI client", w.mdiClient, L"MDIClient", 59648, w.main},
        {"tool bar", w.toolBar, L"AfxControlBar42", 59419, w.main},
        {"Market Watch bar", w.marketWatchBar, L"AfxControlBar42", 59420, w.main},
        {"Market Watch", w.marketWatch, L"AfxWnd", 80, w.marketWatchBar},
        {"symbol list", w.marketWatchList, L"SysListView32", 35441, w.marketWatch},
        {"tick list", w.tickList, L"SysListView32", 35442, w.marketWatch},
        {"Market Watch tabs", w.marketWatchTabs, L"SysTabControl32", 1137, w.marketWatch},
        {"Navigator bar", w.navigatorBar, L"AfxControlBar42", 59421, w.main},
        {"Navigator", w.navigator, L"AfxWnd", 82, w.navigatorBar},
        {"Navigator tree", w.navigatorTree, L"SysTreeView32", 35439, w.navigator},
        {"tester bar", w.testerBar, L"AfxControlBar42", 59422, w.main},
        {"tester", w.tester, L"AfxWnd", 83, w.testerBar},
        {"tester page", w.testerPage, L"AfxWnd", 33215, w.tester},
        {"pause button", w.pauseButton, L"Button", 1402, w.testerPage},
        {"status area", w.statusArea, L"AfxWnd", 81, w.main},
        {"info pane", w.infoPane, L"AfxWnd", 1137, w.statusArea},
        {"child 42", w.child42, L"AfxWnd", 42, w.main},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(::IsWindow(c.window)) << c.name;
        EXPECT_EQ(ClassOf(c.window).rfind(c.classPrefix, 0), 0u) << c.name;
        EXPECT_EQ(::GetDlgCtrlID(c.window), c.id) << c.name;
        EXPECT_EQ(::GetParent(c.window), c.parent) << c.name;
    }
    // The ways the library walks to them from the main window.
    EXPECT_EQ(ChildById(ChildById(w.main, 59420), 80), w.marketWatch);
    EXPECT_EQ(ChildById(w.marketWatch, 35441), w.marketWatchList);
    EXPECT_EQ(ChildById(ChildById(ChildById(ChildById(w.main, 59422), 83), 33215), 1402),
              w.pauseButton);
    EXPECT_EQ(ChildById(w.main, 42), w.child42);
}

TEST_F(TerminalTree, MainWindowIsTheOnlyOneTheLookupAccepts) {
    auto options = Options();
    options.account = 7654321;
    Start(options);
    EXPECT_EQ(TerminalMainWindows(), std::vector<HWND>{windows().main});
    std::wstring cls = ClassOf(windows().main);
    for (const wchar_t* part : {L"MetaQuotes", L"MetaTrader", L"::4"}) {
        EXPECT_NE(cls.find(part), std::wstring::npos) << shared::win::WideToUtf8(part);
    }
    std::string title = TextOf(windows().main);
    EXPECT_EQ(title.rfind("7654321:", 0), 0u) << title;
    EXPECT_NE(title.find("Demo "), std::string::npos) << title;
}

TEST_F(TerminalTree, RealAccountTitleHasNoDemoMark) {
    auto options = Options();
    options.demo = false;
    options.server = "Live-Server";
    Start(options);
    EXPECT_EQ(TextOf(windows().main).find("Demo "), std::string::npos);
}

TEST_F(TerminalTree, DescendantSearchesFindTheRightWindows) {
    Start();
    const auto& w = windows();
    auto classIs = [](HWND window, const wchar_t* name) {
        return ::lstrcmpiW(ClassOf(window).c_str(), name) == 0;
    };
    EXPECT_EQ(FirstDescendant(w.main, [&](HWND h) { return classIs(h, L"mdiclient"); }),
              w.mdiClient);
    EXPECT_EQ(FirstDescendant(w.main,
                              [&](HWND h) {
                                  return classIs(h, L"SysTreeView32") &&
                                         ::GetDlgCtrlID(h) == 35439 &&
                                         ::GetDlgCtrlID(::GetParent(h)) == 82;
                              }),
              w.navigatorTree);
    EXPECT_EQ(FirstDescendant(w.main,
                              [&](HWND h) {
                                  return ClassOf(h).rfind(L"AfxWnd", 0) == 0 &&
                                         ::GetDlgCtrlID(h) == 1137 &&
                                         ::GetDlgCtrlID(::GetParent(h)) == 81;
                              }),
              w.infoPane);
    EXPECT_EQ(
        FirstDescendant(
            w.main,
            [&](HWND h) { return classIs(h, L"afxcontrolbar42") && ::GetDlgCtrlID(h) == 59419; }),
        w.toolBar);
    // First child, its next sibling, that one's first child, and its first child.
    HWND walk = ::GetWindow(::GetWindow(w.main, GW_CHILD), GW_HWNDNEXT);
    walk = ::GetWindow(::GetWindow(walk, GW_CHILD), GW_CHILD);
    EXPECT_EQ(walk, w.marketWatchList);
}

TEST_F(TerminalTree, ChartsAreMdiChildrenTitledBySymbolAndPeriod) {
    auto options = Options();
    options.charts = {"EURUSD,H1", "GBPUSD,M15"};
    Start(options);
    auto charts = terminal().charts();
    ASSERT_EQ(charts.size(), 2u);
    const char* titles[] = {"EURUSD,H1", "GBPUSD,M15"};
    for (std::size_t i = 0; i < charts.size(); ++i) {
        EXPECT_EQ(TextOf(charts[i].frame), titles[i]);
        EXPECT_EQ(::GetParent(charts[i].frame), windows().mdiClient);
        EXPECT_EQ(::GetWindow(charts[i].frame, GW_CHILD), charts[i].chart);
        EXPECT_EQ(::GetParent(::GetParent(charts[i].frame)), windows().main);
        EXPECT_TRUE(TextOf(charts[i].chart).empty());  // only frames carry the chart's name
    }
    EXPECT_EQ(terminal().ActiveChartFrame(), charts[1].frame);
    EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(windows().mdiClient, WM_MDIGETACTIVE, 0, 0)),
              charts[1].frame);
    std::string title = TextOf(windows().main);
    EXPECT_NE(title.find("[GBPUSD,M15]"), std::string::npos) << title;
}

TEST_F(TerminalTree, MarketWatchListsTheSymbolsWithTheFirstSelected) {
    auto options = Options();
    options.symbols = {"EURUSD", "USDJPY", "XAUUSD"};
    Start(options);
    HWND list = windows().marketWatchList;
    ASSERT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 3);
    for (int i = 0; i < 3; ++i) {
        wchar_t text[64] = {};
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = 64;
        ::SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(shared::win::WideToUtf8(text), options.symbols[i]);
    }
    EXPECT_EQ(::SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED), 0);
}

TEST_F(TerminalTree, FolderHoldsTheTerminalFilesAndKeepsExistingOnes) {
    folder_.WriteFile(L"config\\common.ini", "[Common]\r\nLogin=1\r\n");
    folder_.WriteFile(L"config\\terminal.ini",
                      "[Settings]\r\nLastScanHash=77\r\nLastScanServer=Old\r\n");
    auto options = Options();
    options.server = "Broker-Live";
    Start(options);
    const wchar_t* present[] = {
        L"terminal.chm",
        L"config\\Broker-Live.srv",
        L"history\\Broker-Live\\symbols.raw",
        L"history\\Broker-Live\\symgroups.raw",
        L"history\\Broker-Live\\symbols.sel",
        L"profiles\\lastprofile.ini",
        L"profiles\\default\\chart01.chr",
        L"templates\\default.tpl",
    };
    for (const wchar_t* path : present) {
        EXPECT_TRUE(folder_.Exists(path)) << shared::win::WideToUtf8(path);
    }
    EXPECT_EQ(folder_.ReadFile(L"config\\common.ini"), "[Common]\r\nLogin=1\r\n");
    std::wstring ini = folder_ / L"config\\terminal.ini";
    wchar_t value[64] = {};
    ::GetPrivateProfileStringW(L"Settings", L"LastScanServer", L"", value, 64, ini.c_str());
    EXPECT_STREQ(value, L"Broker-Live");
    EXPECT_EQ(::GetPrivateProfileIntW(L"Settings", L"LastScanHash", 0, ini.c_str()), 77u);
    EXPECT_EQ(folder_.ReadFile(L"history\\Broker-Live\\symbols.sel").size(),
              options.symbols.size() * 128);
    EXPECT_EQ(terminal().folder(), folder_.path());
}

TEST_F(TerminalTree, StopClosesEveryWindow) {
    Start();
    HWND main = windows().main;
    HWND chart = terminal().chart(0).chart;
    terminal().Stop();
    EXPECT_TRUE(terminal().closed());
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_FALSE(::IsWindow(chart));
    EXPECT_TRUE(TerminalMainWindows().empty());
    terminal().Stop();  // a second stop is harmless
}

TEST_F(TerminalTree, ClosingTheMainWindowEndsTheTerminal) {
    Start();
    ::PostMessageW(windows().main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(terminal().WaitUntilClosed(kWaitMs));
}

}  // namespace
}  // namespace terminal_test
