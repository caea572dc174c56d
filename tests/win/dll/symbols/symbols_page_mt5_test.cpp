// Symbol sets in MetaTrader 5 mode, which lasts for the process: the sets are
// UTF-16 files of the data folder's profiles\symbolsets, applied through the
// MetaTrader 5 command ids.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "dll/core/terminal_mode.h"
#include "shared/win/system_facts.h"
#include "tests/win/dll/symbols/symbols_fixture.h"

namespace {

using namespace symbols_test;
using namespace std::string_literals;

std::string Utf16Bytes(std::wstring_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

std::wstring DataSetFolder() {
    halden::SwitchToMetaTrader5Mode();
    auto data = shared::win::DataFolder();
    if (!data) throw std::runtime_error("no data folder");
    return *data + L"profiles\\symbolsets\\";
}

standin::TerminalOptions Options() {
    standin::TerminalOptions options;
    options.server = kServer;
    options.mainClassName = "MetaQuotes::MetaTrader::5.00";
    return options;
}

class SymbolSetsMT5 : public SymbolsPage {
  protected:
    SymbolSetsMT5() : SymbolsPage(DataSetFolder(), Options()) {}
    ~SymbolSetsMT5() override {
        ::DeleteFileW((terminalFolder_ + L"symbolsets\\Terminal.set").c_str());
    }
    std::wstring SetPath(const std::wstring& name) const { return setFolder_ + name + L".set"; }
    long NumberOf(const std::wstring& fileName) const {
        auto files = SetFiles(setFolder_);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i] == fileName) return long(i);
        }
        return -1;
    }
};

TEST_F(SymbolSetsMT5, ACreatedSetIsUtf16WithItsCountAndReadsBackTabEnded) {
    std::size_t logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Pair', 'EURUSD\\tGBPUSD', 0)"), 1);
    EXPECT_EQ(ReadBytes(SetPath(L"Pair")), "\xFF\xFE"s + Utf16Bytes(L"2\nEURUSD\nGBPUSD\n"));
    EXPECT_EQ(Text(L"external.GetSymbolSetContents('Pair')"), L"EURUSD\tGBPUSD\t");
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Wide', '\u0416\u0416\\t', 0)"), 1);
    EXPECT_EQ(ReadBytes(SetPath(L"Wide")), "\xFF\xFE"s + Utf16Bytes(L"1\n\u0416\u0416\n"));
    EXPECT_EQ(Text(L"external.GetSymbolSetContents('Wide')"), L"\u0416\u0416\t");
    EXPECT_TRUE(Commands(logStart).empty());

    // The terminal folder's sets are not this terminal's.
    ::CreateDirectoryW((terminalFolder_ + L"symbolsets").c_str(), nullptr);
    WriteBytes(terminalFolder_ + L"symbolsets\\Terminal.set", "EURUSD\r\n");
    std::wstring list = Text(L"external.GetSymbolSetList()");
    EXPECT_TRUE(list == L"Pair\tWide" || list == L"Wide\tPair") << Narrow(list);
    EXPECT_EQ(Text(L"external.GetSymbolSetContents('Terminal')"), L"");
}

TEST_F(SymbolSetsMT5, SetsApplyThroughTheMetaTrader5Commands) {
    WriteBytes(SetPath(L"Alpha"), "\xFF\xFE"s + Utf16Bytes(L"1\nEURUSD\n"));
    std::size_t logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Once', 'USDJPY\\tXAUUSD', 3)"), 1);
    EXPECT_EQ(terminal_.MarketWatchSymbols(), (std::vector<std::string>{"USDJPY", "XAUUSD"}));
    auto commands = Commands(logStart);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_GE(commands[0].wParam, 51700u);
    EXPECT_LT(commands[0].wParam, 51702u);
    EXPECT_EQ(commands[0].text, "symbol set (MetaTrader 5) Once applied: 2 symbols");
    EXPECT_FALSE(Exists(SetPath(L"Once")));

    logStart = terminal_.LogSize();
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('ALPHA')"), 1);
    auto entry = WaitForCommand(logStart);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->wParam, 51700u + NumberOf(L"Alpha.set"));
    EXPECT_EQ(entry->text, "symbol set (MetaTrader 5) Alpha applied: 1 symbols");
    EXPECT_EQ(Integer(L"external.ApplySymbolSet('Missing')"), 0);
}

TEST_F(SymbolSetsMT5, AnEmptyListDeletesAndBadNamesAreRefused) {
    WriteBytes(SetPath(L"Old"), "\xFF\xFE"s + Utf16Bytes(L"1\nEURUSD\n"));
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('Old', '', 0)"), 1);
    EXPECT_FALSE(Exists(SetPath(L"Old")));
    EXPECT_EQ(Integer(L"external.CreateSymbolSet('..\\\\Old', 'EURUSD', 0)"), 0);
    EXPECT_EQ(Text(L"external.GetSymbolSetContents('..\\\\Old')"), L"");
    EXPECT_EQ(Text(L"external.GetSymbolSetList()"), L"");
}

}  // namespace
