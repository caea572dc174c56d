// Symbol sets, Market Watch and the server's symbol list as a page reaches
// them in a MetaTrader 4 terminal: real JScript calls window.external; the
// sets are files of the terminal folder's symbolsets, applied through the
// terminal's menu commands, which the stand-in logs and carries out.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/support/temp_folder.h"
#include "tests/win/dll/symbols/symbols_fixture.h"
#include "tools/terminal/folder_files.h"

namespace {

using namespace symbols_test;
using namespace std::string_literals;

standin::TerminalOptions Options() {
    standin::TerminalOptions options;
    options.server = kServer;
    options.symbols = {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "US30.cash"};
    return options;
}

class SymbolSetsMT4 : public SymbolsPage {
  protected:
    SymbolSetsMT4() : SymbolsPage(standin::ProgramFolder() + L"symbolsets\\", Options()) {}

    std::wstring SetPath(const std::wstring& name) const { return setFolder_ + name + L".set"; }
    std::wstring History(const std::wstring& server) const {
        return terminalFolder_ + L"history\\" + server + L"\\";
    }
    // The number the terminal gives the set: its place in the folder.
    long NumberOf(const std::wstring& fileName) const {
        auto files = SetFiles(setFolder_);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i] == fileName) return long(i);
        }
        return -1;
    }
};

TEST_F(SymbolSetsMT4, ACreatedSetIsUtf8LinesAndReadsBackTabEnded) {
    std::size_t logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Pair', 'EURUSD\\tGBPUSD', 0)"), 1);
    EXPECT_EQ(ReadBytes(SetPath(L"Pair")), "EURUSD\r\nGBPUSD\r\n");
    EXPECT_EQ(Text(L"external.GetSymbolSetContents('Pair')"), L"EURUSD\tGBPUSD\t");
    EXPECT_EQ(Text(L"external.GetSymbolSetList()"), L"Pair");

    // Replacing keeps one file; names and symbols beyond ASCII go as UTF-8.
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Pair', '\u00c4PFEL\\t', 0)"), 1);
    EXPECT_EQ(ReadBytes(SetPath(L"Pair")), "\xC3\x84PFEL\r\n");
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('M\u00e9taux', 'XAUUSD', 0)"), 1);
    EXPECT_EQ(Text(L"external.GetSymbolSetContents('M\u00e9taux')"), L"XAUUSD\t");
    EXPECT_EQ(SetFiles(setFolder_).size(), 2u);

    // Without flags nothing reaches the terminal.
    EXPECT_TRUE(Commands(logStart).empty());
    EXPECT_EQ(Text(L"external.GetSymbolSetContents('Missing')"), L"");
}

TEST_F(SymbolSetsMT4, FlagsApplyBySendingAndDeleteTheOneTimeSet) {
    WriteBytes(SetPath(L"Alpha"), "EURUSD\r\n");
    std::size_t logStart = terminal_.LogSize();
    // Flag 1: the set is in Market Watch when the call returns.
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Metals', 'XAUUSD\\tXAGUSD', 1)"), 1);
    EXPECT_EQ(terminal_.MarketWatchSymbols(), (std::vector<std::string>{"XAUUSD", "XAGUSD"}));
    auto commands = Commands(logStart);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 35200u + NumberOf(L"Metals.set"));
    EXPECT_EQ(commands[0].text, "symbol set Metals applied: 2 symbols");
    EXPECT_TRUE(Exists(SetPath(L"Metals")));

    // Flags 3: applied, then no file is left behind.
    logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Once', 'USDJPY\\tEURUSD\\tGBPUSD', 3)"), 1);
    EXPECT_EQ(terminal_.MarketWatchSymbols(),
              (std::vector<std::string>{"USDJPY", "EURUSD", "GBPUSD"}));
    commands = Commands(logStart);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_GE(commands[0].wParam, 35200u);
    EXPECT_LT(commands[0].wParam, 35203u);
    EXPECT_EQ(commands[0].text, "symbol set Once applied: 3 symbols");
    EXPECT_FALSE(Exists(SetPath(L"Once")));
    // The terminal keeps symbols.sel with Market Watch.
    EXPECT_EQ(Text(L"external.MarketWatch"), L"USDJPY,EURUSD,GBPUSD");

    // Flag 2 alone deletes without applying.
    logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Gone', 'EURUSD', 2)"), 1);
    EXPECT_FALSE(Exists(SetPath(L"Gone")));
    EXPECT_TRUE(Commands(logStart).empty());
}

TEST_F(SymbolSetsMT4, AnEmptyListDeletesTheSetAfterApplyingItWhenAsked) {
    WriteBytes(SetPath(L"Old"), "GBPUSD\r\nUSDJPY\r\n");
    std::size_t logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Old', '', 1)"), 1);
    EXPECT_FALSE(Exists(SetPath(L"Old")));
    auto commands = Commands(logStart);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].text, "symbol set Old applied: 2 symbols");

    WriteBytes(SetPath(L"Other"), "GBPUSD\r\n");
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Other', '', 0)"), 1);
    EXPECT_FALSE(Exists(SetPath(L"Other")));
    // A set that was never there: nothing to delete, nothing to apply.
    logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Never', '', 1)"), 1);
    EXPECT_TRUE(Commands(logStart).empty());
}

TEST_F(SymbolSetsMT4, ASetThatCannotBeWrittenAnswers0AndStaysAsItWas) {
    WriteBytes(SetPath(L"Busy"), "EURUSD\r\n");
    std::size_t logStart = terminal_.LogSize();
    {
        // Someone holds the file without sharing it.
        shared::win::UniqueHandle held(::CreateFileW(SetPath(L"Busy").c_str(), GENERIC_READ, 0,
                                                     nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        EXPECT_EQ(Integer(L"external.CreateSymbolSet('Busy', 'XAUUSD', 1)"), 0);
    }
    EXPECT_EQ(ReadBytes(SetPath(L"Busy")), "EURUSD\r\n");
    EXPECT_TRUE(Commands(logStart).empty());
    // A folder that is not there cannot take the set either.
    test_support::RemoveTree(setFolder_);
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('New', 'XAUUSD', 0)"), 0);
}

TEST_F(SymbolSetsMT4, ApplyPostsTheCommandOfTheSetFoundWithoutRegardToCase) {
    WriteBytes(SetPath(L"Alpha"), "EURUSD\r\n");
    WriteBytes(SetPath(L"Beta"), "GBPUSD\r\nXAUUSD\r\n");
    WriteBytes(SetPath(L"gamma.v2"), "USDJPY\r\n");
    std::size_t logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('bETA')"), 1);
    auto entry = WaitForCommand(logStart);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->wParam, 35200u + NumberOf(L"Beta.set"));
    EXPECT_EQ(entry->text, "symbol set Beta applied: 2 symbols");
    EXPECT_EQ(terminal_.MarketWatchSymbols(), (std::vector<std::string>{"GBPUSD", "XAUUSD"}));

    // A name is the file name cut at its last dot.
    logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('Gamma.V2')"), 1);
    entry = WaitForCommand(logStart);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->wParam, 35200u + NumberOf(L"gamma.v2.set"));

    logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('Delta')"), 0);
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('')"), 0);
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('gamma')"), 0);
    // The command would have been posted by now, in order behind this one.
    terminal_.RunOnUiThread([] {});
    EXPECT_TRUE(Commands(logStart).empty());
}

TEST_F(SymbolSetsMT4, TheListIsTheFolderOrderOfSetNames) {
    EXPECT_EQ(Text(L"external.GetSymbolSetList()"), L"");
    WriteBytes(SetPath(L"Alpha"), "EURUSD\r\n");
    WriteBytes(SetPath(L"b.c"), "EURUSD\r\n");
    WriteBytes(setFolder_ + L"notes.txt", "");
    ::CreateDirectoryW((setFolder_ + L"folder.set").c_str(), nullptr);
    std::wstring expected;
    for (const std::wstring& file : SetFiles(setFolder_)) {
        if (!expected.empty()) expected += L'\t';
        expected += file.substr(0, file.rfind(L'.'));
    }
    EXPECT_EQ(Text(L"external.GetSymbolSetList()"), expected);
    EXPECT_EQ(expected.size(), std::wstring(L"Alpha\tb.c").size());

    test_support::RemoveTree(setFolder_);
    EXPECT_EQ(Text(L"external.GetSymbolSetList()"), L"");
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('Alpha')"), 0);
}

TEST_F(SymbolSetsMT4, NamesWithPathCharactersAreRefused) {
    WriteBytes(terminalFolder_ + L"outside.set", "EURUSD\r\n");
    WriteBytes(setFolder_ + L"sub\\inner.set", "EURUSD\r\n");
    const wchar_t* names[] = {L"..\\outside", L"../outside", L"sub\\inner", L"sub/inner",
                              L"C:\\temp\\x", L"x:stream",   L"\\"};
    for (const wchar_t* name : names) {
        SCOPED_TRACE(Narrow(name));
        std::wstring quoted = ScriptString(name);
        EXPECT_EQ(Integer(L"external.CreateSymbolSet('" + quoted + L"', 'USDJPY', 3)"), 0);
        EXPECT_EQ(Text(L"external.GetSymbolSetContents('" + quoted + L"')"), L"");
        EXPECT_EQ(Integer(L"external.ApplySymbolSet('" + quoted + L"')"), 0);
    }
    EXPECT_EQ(ReadBytes(terminalFolder_ + L"outside.set"), "EURUSD\r\n");
    EXPECT_EQ(ReadBytes(setFolder_ + L"sub\\inner.set"), "EURUSD\r\n");
    EXPECT_FALSE(Exists(setFolder_ + L"x"));
    ::DeleteFileW((terminalFolder_ + L"outside.set").c_str());
}

TEST_F(SymbolSetsMT4, AllSymbolsOfAServerWithDescriptionsAndGroups) {
    EXPECT_EQ(Text(L"external.GetAllSymbols('Symbols-Demo')"),
              L"EURUSD|EUR against USD|Forex\tGBPUSD|GBP against USD|Forex\t"
              L"USDJPY|USD against JPY|Forex\tXAUUSD|XAU against USD|Forex\t"
              L"US30.cash|US30.cash contract|CFD");

    // A server without symgroups.raw has nothing, even with symbols.raw.
    std::wstring noGroups = History(L"SymTest-NoGroups");
    WriteBytes(noGroups + L"symbols.raw", standin::SymbolsRaw({"EURUSD"}));
    EXPECT_EQ(Text(L"external.GetAllSymbols('SymTest-NoGroups')"), L"");

    // A group number beyond symgroups.raw leaves the group empty; names and
    // descriptions are UTF-8.
    std::wstring odd = History(L"SymTest-Odd");
    std::string record(standin::kSymbolRecordSize, '\0');
    record.replace(0, 5, "\xC3\x84PFL");
    record.replace(12, 6, "Apfel.");
    record[100] = 7;
    WriteBytes(odd + L"symbols.raw", record);
    WriteBytes(odd + L"symgroups.raw", standin::SymbolGroupsRaw());
    EXPECT_EQ(Text(L"external.GetAllSymbols('SymTest-Odd')"), L"\u00c4PFL|Apfel.|");
    EXPECT_EQ(Text(L"external.GetAllSymbols('SymTest-None')"), L"");

    test_support::RemoveTree(noGroups);
    test_support::RemoveTree(odd);
}

TEST_F(SymbolSetsMT4, AllSymbolsReadOnlyServerFoldersUnderHistory) {
    // Files a page must not reach: beside history, and in the terminal folder.
    std::wstring outside = terminalFolder_ + L"symtest-outside\\";
    WriteBytes(outside + L"symbols.raw", standin::SymbolsRaw({"SECRET"}));
    WriteBytes(outside + L"symgroups.raw", standin::SymbolGroupsRaw());
    WriteBytes(terminalFolder_ + L"symbols.raw", standin::SymbolsRaw({"SECRET"}));
    WriteBytes(terminalFolder_ + L"symgroups.raw", standin::SymbolGroupsRaw());
    const wchar_t* servers[] = {L"..\\symtest-outside",
                                L"../symtest-outside",
                                L"Symbols-Demo\\..\\..\\symtest-outside",
                                L"..",
                                L"...",
                                L". .",
                                L"",
                                L"Symbols-Demo\\",
                                L"Symbols-Demo/",
                                L"C:\\",
                                L"Symbols-Demo:stream"};
    for (const wchar_t* server : servers) {
        SCOPED_TRACE(Narrow(server));
        EXPECT_EQ(Text(L"external.GetAllSymbols('" + ScriptString(server) + L"')"), L"");
    }
    test_support::RemoveTree(outside);
    ::DeleteFileW((terminalFolder_ + L"symbols.raw").c_str());
    ::DeleteFileW((terminalFolder_ + L"symgroups.raw").c_str());
}

TEST_F(SymbolSetsMT4, MarketWatchReadsTheCurrentServersSelection) {
    EXPECT_EQ(Text(L"external.MarketWatch"), L"EURUSD,GBPUSD,USDJPY,XAUUSD,US30.cash");
    std::wstring selected = History(L"Symbols-Demo") + L"symbols.sel";

    WriteBytes(selected, standin::SymbolsSel({"EURUSD"}).substr(0, 127));
    EXPECT_EQ(Text(L"external.MarketWatch"), L"");

    // The names are ANSI text.
    WriteBytes(selected, standin::SymbolsSel({"\xC4PFEL", "EURUSD"}));
    EXPECT_EQ(Text(L"external.MarketWatch"), shared::win::AnsiToWide("\xC4PFEL") + L",EURUSD");

    // No current server: nothing.
    std::wstring ini = terminalFolder_ + L"config\\terminal.ini";
    ::WritePrivateProfileStringW(L"Settings", L"LastScanServer", nullptr, ini.c_str());
    EXPECT_EQ(Text(L"external.MarketWatch"), L"");
}

TEST_F(SymbolSetsMT4, ShowSymbolDialogPostsTheDialogCommand) {
    std::size_t logStart = terminal_.LogSize();
    Run(L"external.ShowSymbolDialog()");
    auto entry = WaitForCommand(logStart);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->wParam, 33171u);
    EXPECT_EQ(entry->text, "symbols dialog shown: 5 symbols");
    HWND dialog = ::FindWindowW(L"#32770", L"Symbols");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(::GetWindow(dialog, GW_OWNER), terminal_.windows().main);
    EXPECT_EQ(::SendMessageW(::GetDlgItem(dialog, 1), LB_GETCOUNT, 0, 0), 5);
}

}  // namespace
