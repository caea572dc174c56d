// Navigator entries through Halden.dll, in the stand-in terminal: what the
// tree holds after each call, and what a double-click on an entry does.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "dll/panels/property_names.h"
#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/support/http_stub.h"
#include "tests/support/ui_driver.h"
#include "tests/win/dll/exchange/page_calls.h"
#include "tests/win/dll/navigator/navigator_fixture.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using namespace navigator_test;
using namespace std::chrono_literals;
using AddToNavigator = int __stdcall(HWND, const char*, int, const char*);
using RemoveFromNavigator = int __stdcall(HWND, int);
using UpdateNavigatorMT4 = int __stdcall();

class NavigatorEntries : public ::testing::Test {
  protected:
    // Dialogs of the library are recorded from the start.
    test_support::UiDriver dialogs;
    standin::Terminal terminal{TerminalShown()};
    test_support::HaldenLibrary halden;
    AddToNavigator* add = halden.Export<AddToNavigator>("AddToNavigator");
    RemoveFromNavigator* remove = halden.Export<RemoveFromNavigator>("RemoveFromNavigator");
    HWND main = terminal.windows().main;

    std::vector<TreeItem> TerminalItems() {
        std::vector<TreeItem> items;
        for (const TreeItem& item : ReadTree(terminal)) {
            if (item.data == 0 && item.level == 1) items.push_back(item);
        }
        return items;
    }
    void DoubleClickData(std::intptr_t data) {
        DoubleClick(terminal, ItemWithData(terminal, data).handle);
    }
    // The log entry of the next program start, after `from`.
    std::optional<standin::LogEntry> NextProgramStart(std::size_t from) {
        return terminal.WaitForLog(
            [](const standin::LogEntry& e) { return e.text.rfind("started program", 0) == 0; },
            10000, from);
    }
    std::optional<std::wstring> WaitForWarning(const std::wstring& text) {
        auto record = dialogs.WaitForDialog({.caption = L"MetaTrader 4",
                                             .textContains = text,
                                             .icon = test_support::IconKind::Warning},
                                            10s);
        if (!record) return std::nullopt;
        return record->text;
    }
};

TEST_F(NavigatorEntries, EntriesAreAppendedWithTheirIdsAsItemData) {
    std::vector<TreeItem> before = ReadTree(terminal);
    EXPECT_EQ(add(main, "Live Chat", 11, "https://example.test/chat"), 0);
    // Any window of the terminal names it, and so does none at all.
    EXPECT_EQ(add(terminal.chart(0).chart, "Second", 12, "!sScript"), 0);
    EXPECT_EQ(add(nullptr, "Third", 13, "run:tool.exe"), 0);

    std::vector<TreeItem> after = ReadTree(terminal);
    ASSERT_EQ(after.size(), before.size() + 3);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()))
        << "the terminal's own items moved";
    EXPECT_EQ(after[before.size()], (TreeItem{0, "Live Chat", 11}));
    EXPECT_EQ(after[before.size() + 1], (TreeItem{0, "Second", 12}));
    EXPECT_EQ(after[before.size() + 2], (TreeItem{0, "Third", 13}));
    EXPECT_NE(::GetPropA(terminal.windows().navigator, "OldNavigatorParentWndProc"), nullptr);
}

TEST_F(NavigatorEntries, GroupsAreMadeOnceWhateverTheirLetterCase) {
    EXPECT_EQ(add(main, "Tools|Chat", 21, "x"), 0);
    EXPECT_EQ(add(main, "TOOLS|Mail|Box", 22, "x"), 0);
    EXPECT_EQ(add(main, "Other|News", 23, "x"), 0);

    std::vector<TreeItem> tree = ReadTree(terminal);
    std::vector<TreeItem> added(tree.end() - 5, tree.end());
    EXPECT_EQ(added, (std::vector<TreeItem>{{0, "Tools", 0},
                                            {1, "Chat", 21},
                                            {1, "Mail|Box", 22},
                                            {0, "Other", 0},
                                            {1, "News", 23}}));
    EXPECT_TRUE(added[0].expanded);
    EXPECT_TRUE(added[3].expanded);
}

TEST_F(NavigatorEntries, SameIdAgainUpdatesTheOneItem) {
    ASSERT_EQ(add(main, "Group|First", 31, "!sFirst Script"), 0);
    std::size_t count = ReadTree(terminal).size();

    EXPECT_EQ(add(main, "Ignored|Renamed", 31, "!sSecond Script"), 3);
    EXPECT_EQ(ReadTree(terminal).size(), count);
    EXPECT_EQ(ItemWithData(terminal, 31).text, "Renamed");
    // An empty name keeps the text; the action is still replaced.
    EXPECT_EQ(add(main, "", 31, "!sThird Script"), 3);
    EXPECT_EQ(ItemWithData(terminal, 31).text, "Renamed");

    std::size_t from = terminal.LogSize();
    DoubleClickData(31);
    auto started = NextProgramStart(from);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->text, "started program \"Third Script\" kind 16");
}

TEST_F(NavigatorEntries, NamesResolveToFixedAndLanguageFileTexts) {
    // The language file is read as the system's INI reader reads it: UTF-16
    // with its byte-order mark keeps every character.
    std::u16string ini = u"\xFEFF[Menu]\r\nChat=Hilfe|Kundendienst \u00fc\r\nEmpty=\r\n";
    TerminalFile file(L"languages\\terminalinfo.ini",
                      std::string(reinterpret_cast<const char*>(ini.data()), ini.size() * 2));

    EXPECT_EQ(add(main, "cn_livechat", 41, "x"), 0);
    EXPECT_EQ(add(main, "!Menu:Chat", 42, "x"), 0);
    std::size_t count = ReadTree(terminal).size();
    EXPECT_EQ(add(main, "!Menu:Missing", 43, "x"), 0);
    EXPECT_EQ(add(main, "!Menu:Empty", 44, "x"), 0);
    EXPECT_EQ(add(main, "!Nowhere:Chat", 45, "x"), 0);
    EXPECT_EQ(ReadTree(terminal).size(), count) << "an empty text made an item";

    EXPECT_EQ(ItemWithData(terminal, 41).text, "\xE5\x9C\xA8\xE7\xBA\xBF\xE5\xAE\xA2\xE6\x9C\x8D");
    TreeItem chat = ItemWithData(terminal, 42);
    EXPECT_EQ(chat.text, "Kundendienst \xC3\xBC");
    EXPECT_EQ(chat.level, 1);
    EXPECT_NO_THROW(ItemWithText(terminal, "Hilfe"));
}

TEST_F(NavigatorEntries, TheHundredAndFirstEntryIsRefused) {
    // An entry without an item counts as well.
    ASSERT_EQ(add(main, "!Menu:NoSuchKey", 1, "x"), 0);
    for (int id = 2; id <= 100; ++id) {
        ASSERT_EQ(add(main, ("Entry " + std::to_string(id)).c_str(), id, "x"), 0) << id;
    }
    std::size_t count = ReadTree(terminal).size();
    EXPECT_EQ(add(main, "One too many", 101, "x"), 10);
    // Even one already in the tree is refused once the list is full.
    EXPECT_EQ(add(main, "Entry 2", 2, "y"), 10);
    EXPECT_EQ(ReadTree(terminal).size(), count);
    EXPECT_EQ(remove(main, 50), 0);
    EXPECT_EQ(add(main, "Now there is room", 101, "x"), 0);
}

TEST_F(NavigatorEntries, WithoutATreeNothingIsAdded) {
    // A top-level window of the process that is not the terminal's.
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"NavigatorTestOther";
    ::RegisterClassW(&windowClass);
    HWND other = ::CreateWindowExW(0, L"NavigatorTestOther", L"Other", WS_OVERLAPPEDWINDOW, 0, 0,
                                   100, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(other, nullptr);
    std::size_t count = ReadTree(terminal).size();
    EXPECT_EQ(add(other, "Nowhere", 51, "x"), 2);
    EXPECT_EQ(add(reinterpret_cast<HWND>(0x7fff0), "Gone", 52, "x"), 2);
    // Item data 0 belongs to group nodes and the terminal's own items.
    EXPECT_EQ(add(main, "Accounts", 0, "x"), 2);
    EXPECT_EQ(ReadTree(terminal).size(), count);
    EXPECT_EQ(ItemWithText(terminal, "Accounts").data, 0);
    // Removing works on the list even where there is no tree.
    EXPECT_EQ(remove(other, 51), 1);
    ::DestroyWindow(other);
}

TEST_F(NavigatorEntries, RemovingCodesAndEmptyGroups) {
    EXPECT_EQ(remove(main, 0), 2);
    EXPECT_EQ(remove(main, 61), 1);
    ASSERT_EQ(add(main, "Group|Only", 61, "x"), 0);
    EXPECT_EQ(remove(main, 61), 0);
    EXPECT_EQ(remove(main, 61), 1);
    TreeItem group = ItemWithText(terminal, "Group");
    EXPECT_EQ(group.data, 0) << "the group node stays";
    EXPECT_THROW(ItemWithData(terminal, 61), std::runtime_error);
}

TEST_F(NavigatorEntries, RemovingAnyOneOfFiveLeavesTheOthersWorking) {
    for (int id = 71; id <= 75; ++id) {
        std::string action = "!sScript " + std::to_string(id);
        ASSERT_EQ(add(main, ("Entry " + std::to_string(id)).c_str(), id, action.c_str()), 0);
    }
    // The first, a middle one and the last, one after another.
    std::vector<int> left = {71, 72, 73, 74, 75};
    for (int removed : {71, 73, 75}) {
        ASSERT_EQ(remove(main, removed), 0);
        std::erase(left, removed);
        EXPECT_THROW(ItemWithData(terminal, removed), std::runtime_error);
    }
    for (int id : left) {
        std::size_t from = terminal.LogSize();
        DoubleClickData(id);
        auto started = NextProgramStart(from);
        ASSERT_TRUE(started) << id;
        EXPECT_EQ(started->text, "started program \"Script " + std::to_string(id) + "\" kind 16");
    }
}

TEST_F(NavigatorEntries, TheTerminalsOwnItemsReachItUnchanged) {
    ASSERT_EQ(add(main, "Ours", 81, "!sOurs"), 0);
    std::size_t from = terminal.LogSize();
    DoubleClick(terminal, ItemWithText(terminal, "Moving Average").handle);
    auto seen = terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.text.rfind("double-click on", 0) == 0; }, 5000,
        from);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text, "double-click on \"Moving Average\"");
    // A group node has item data 0 and is the terminal's to handle too.
    ASSERT_EQ(add(main, "Group|Child", 82, "!sChild"), 0);
    from = terminal.LogSize();
    DoubleClick(terminal, ItemWithText(terminal, "Group").handle);
    ASSERT_TRUE(terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.text == "double-click on \"Group\""; }, 5000,
        from));
    EXPECT_TRUE(LogStartingWith(terminal, "new chart").empty());
}

TEST_F(NavigatorEntries, ProgramActionsStartOnANewChart) {
    struct Case {
        const char* action;
        const char* logged;
        int enterPresses;
    } cases[] = {
        {"!sQuiet Script", "started program \"Quiet Script\" kind 16", 0},
        {"!SLoud Script", "started program \"Loud Script\" kind 16", 5},
        {"!iAn Indicator", "started program \"An Indicator\" kind 15", 5},
        {"!eAn Expert", "started program \"An Expert\" kind 14", 5},
    };
    int id = 90;
    for (const Case& c : cases) {
        ++id;
        ASSERT_EQ(add(main, c.action, id, c.action), 0);
        EnterCounter enter;
        std::size_t charts = terminal.charts().size();
        std::size_t from = terminal.LogSize();
        DoubleClickData(id);
        auto started = NextProgramStart(from);
        ASSERT_TRUE(started) << c.action;
        EXPECT_EQ(started->text, c.logged);
        // On the new chart, which the new-chart command opened.
        ASSERT_EQ(terminal.charts().size(), charts + 1) << c.action;
        EXPECT_EQ(started->window, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(
                                       terminal.charts().back().chart)));
        auto command = terminal.WaitForLog(
            [](const standin::LogEntry& e) { return e.text.rfind("new chart ", 0) == 0; }, 100,
            from);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->wParam, 33160u);
        if (c.enterPresses) {
            EXPECT_TRUE(enter.WaitFor(c.enterPresses, 10000))
                << c.action << ": " << enter.presses();
            ::Sleep(300);  // a sixth press would be as late
        } else {
            ::Sleep(800);  // the presses would have begun by now
        }
        EXPECT_EQ(enter.presses(), c.enterPresses) << c.action;
    }
}

TEST_F(NavigatorEntries, LinkActionsOpenTheAddressInALinkPanelOnTheNewChart) {
    test_support::HttpStub stub(
        R"({"routes": [{"path": "/page", "response": {"body": "<html></html>"}}]})");
    const std::string address = shared::win::WideToUtf8(stub.Url(L"/page?a=1&b=two"));
    ASSERT_EQ(add(main, "Link", 101, ("!UThe Title!" + address).c_str()), 0);
    std::size_t charts = terminal.charts().size();
    DoubleClickData(101);
    standin::ChartWindows opened;
    HWND container = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        if (terminal.charts().size() <= charts) return false;
        opened = terminal.charts().back();
        container = static_cast<HWND>(::GetPropA(opened.chart, halden::property::kContainer));
        return container != nullptr;
    }));
    EXPECT_STREQ(static_cast<const char*>(::GetPropA(opened.chart, halden::property::kVornLink)),
                 address.c_str());
    // The panel's browser was sent to the address, which the server then saw
    // asked for; the panel server was not asked about the link panel.
    wchar_t sent[512] = {};
    ::InternalGetWindowText(::GetWindow(container, GW_CHILD), sent, 512);
    EXPECT_EQ(shared::win::WideToUtf8(sent), address);
    EXPECT_TRUE(WaitUntil([&] {
        for (const auto& request : stub.Requests()) {
            if (request.target == "/page?a=1&b=two") return true;
        }
        return false;
    }));
    for (const auto& request : stub.Requests()) EXPECT_NE(request.path, "/CheckHalden.aspx");
    wchar_t title[64] = {};
    ::InternalGetWindowText(opened.frame, title, 64);
    EXPECT_STREQ(title, L"The Title");
    EXPECT_FALSE(::IsWindowVisible(opened.chart));  // a tab panel hides its chart

    auto* removeBrowser = halden.Export<int __stdcall(HWND)>("RemoveBrowser");
    removeBrowser(opened.chart);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(container); }));
}

TEST_F(NavigatorEntries, FailedActionsSayWhy) {
    ASSERT_EQ(add(main, "Invalid", 111, "!UNo address here"), 0);
    std::size_t from = terminal.LogSize();
    DoubleClickData(111);
    ASSERT_TRUE(WaitForWarning(L"Invalid item definition")) << dialogs.Report();
    // The chart was opened before the definition was found wanting.
    EXPECT_TRUE(terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.text.rfind("new chart ", 0) == 0; }, 100, from));

    ASSERT_EQ(add(main, "Missing", 112, "run:no such file.navrun"), 0);
    DoubleClickData(112);
    ASSERT_TRUE(WaitForWarning(L"Unable to carry out the action")) << dialogs.Report();
}

TEST(NavigatorEntriesWithoutSymbols, NoNewChartSaysSo) {
    test_support::UiDriver dialogs;
    standin::TerminalOptions options = TerminalShown();
    options.symbols.clear();  // the terminal opens no chart without a symbol
    standin::Terminal terminal(options);
    test_support::HaldenLibrary halden;
    auto* add = halden.Export<AddToNavigator>("AddToNavigator");
    ASSERT_EQ(add(terminal.windows().main, "Script", 121, "!sScript"), 0);
    DoubleClick(terminal, ItemWithData(terminal, 121).handle);
    auto record = dialogs.WaitForDialog(
        {.caption = L"MetaTrader 4", .icon = test_support::IconKind::Warning}, 20s);
    ASSERT_TRUE(record) << dialogs.Report();
    EXPECT_EQ(record->text, L"Unable to open a new chart to carry out the action");
    EXPECT_TRUE(LogStartingWith(terminal, "started program").empty());
}

TEST_F(NavigatorEntries, AddressesAndLibraryFilesGoToTheShell) {
    OpenHandler handler(test_support::BinFolder() + L"navigator_open.record");
    ASSERT_EQ(add(main, "Web", 131, "navtest://example.test/page?x=1"), 0);
    DoubleClickData(131);
    std::vector<std::string> record = handler.WaitForRecord();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0], "navtest://example.test/page?x=1");

    TerminalFile library(L"experts\\libraries\\tool.navrun", "x");
    OpenHandler files(test_support::BinFolder() + L"navigator_run.record");
    ASSERT_EQ(add(main, "Tool", 132, "run:tool.navrun"), 0);
    DoubleClickData(132);
    record = files.WaitForRecord();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(::lstrcmpiA(record[0].c_str(), shared::win::WideToUtf8(library.path()).c_str()), 0)
        << record[0];
}

TEST_F(NavigatorEntries, RescanIsAskedOfTheTerminalsOwnCopy) {
    auto* update = halden.Export<UpdateNavigatorMT4>("UpdateNavigatorMT4");
    std::size_t from = terminal.LogSize();
    EXPECT_EQ(update(), 1);
    auto refreshed = terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.message == "MetaTrader4_Internal_Message"; },
        5000, from);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->text, "navigator refreshed");
    EXPECT_EQ(refreshed->wParam, 12349u);
    EXPECT_EQ(refreshed->lParam, terminal.folderMessage());
}

TEST_F(NavigatorEntries, PageScriptAsksForTheSameRescan) {
    script_tests::Apartment apartment;
    std::size_t from = terminal.LogSize();
    {
        exchange_test::PageObject page(halden);
        EXPECT_EQ(page.Integer(L"UpdateMT4Navigator", {}), 1);
    }
    auto refreshed = terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.text == "navigator refreshed"; }, 5000, from);
    EXPECT_TRUE(refreshed);
}

TEST_F(NavigatorEntries, ANewChartIsOpenedEvenWithNoSymbolSelected) {
    HWND list = terminal.windows().marketWatchList;
    terminal.RunOnUiThread([&] {
        LVITEMW none{};
        none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(list, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none));
    });
    ASSERT_EQ(add(main, "Script", 141, "!sScript"), 0);
    std::vector<HWND> frames;
    for (const standin::ChartWindows& chart : terminal.charts()) frames.push_back(chart.frame);
    std::size_t from = terminal.LogSize();
    DoubleClickData(141);
    ASSERT_TRUE(NextProgramStart(from));
    auto opened = terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.text.rfind("new chart", 0) == 0; }, 100, from);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->text.rfind("new chart EURUSD,H1 ", 0), 0u) << opened->text;
    EXPECT_TRUE(terminal.WaitForLog(
        [](const standin::LogEntry& e) {
            return e.target == "market-watch-list" && e.text == "select first symbol";
        },
        100, from));
    // The charts that were there before are told apart from the new one.
    for (HWND frame : frames) EXPECT_NE(::GetPropA(frame, "NewWindowEnumTag"), nullptr);
    EXPECT_EQ(::GetPropA(terminal.charts().back().frame, "NewWindowEnumTag"), nullptr);
}

TEST_F(NavigatorEntries, EntriesOutliveARebuiltTree) {
    auto* update = halden.Export<UpdateNavigatorMT4>("UpdateNavigatorMT4");
    ASSERT_EQ(add(main, "Kept", 151, "!sFirst"), 0);
    std::size_t from = terminal.LogSize();
    ASSERT_EQ(update(), 1);
    ASSERT_TRUE(terminal.WaitForLog(
        [](const standin::LogEntry& e) { return e.text == "navigator refreshed"; }, 5000, from));
    EXPECT_THROW(ItemWithData(terminal, 151), std::runtime_error);
    // Added again, the id makes an item of its own; the first entry still
    // answers the double-click, being the first with the id.
    EXPECT_EQ(add(main, "Kept", 151, "!sSecond"), 0);
    from = terminal.LogSize();
    DoubleClickData(151);
    auto started = NextProgramStart(from);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->text, "started program \"First\" kind 16");
    EXPECT_EQ(remove(main, 151), 0);
    EXPECT_EQ(remove(main, 151), 0);
    EXPECT_EQ(remove(main, 151), 1);
}

}  // namespace
