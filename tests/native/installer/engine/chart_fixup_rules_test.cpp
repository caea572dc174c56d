#include <gtest/gtest.h>

#include "installer/engine/chart_fixup_rules.h"
#include "installer/engine/copy_layout.h"

namespace {

using namespace installer::engine;

std::string SymbolList(std::string_view firstName, std::size_t size = 128) {
    std::string bytes(size, '\x7f');
    std::string field(firstName);
    field.resize(12, '\0');
    if (size >= 16) bytes.replace(4, 12, field);
    return bytes;
}

TEST(SymbolSuffix, IsTheFirstNameAfterSixCharacters) {
    const struct {
        std::string list;
        std::optional<std::string> suffix;
    } cases[] = {
        {SymbolList("EURUSDm"), "m"},
        {SymbolList("EURUSD.ecn"), ".ecn"},
        {SymbolList("EURUSD"), ""},
        {SymbolList("EURUS"), std::nullopt},
        {SymbolList(""), std::nullopt},
        {SymbolList("GBPUSD_micro"), "_micro"},  // all twelve bytes, no zero
        {SymbolList("EURUSDm", 127), std::nullopt},
        {SymbolList("EURUSDm", 4000), "m"},
        // A control character would end the chart line or hide in it.
        {SymbolList("EURUSD\r\nx"), std::nullopt},
        {SymbolList("EURUSD\x1b[m"), std::nullopt},
        {SymbolList("EUR\tUSDm"), std::nullopt},
        {SymbolList("EURUSD\x7f"), std::nullopt},
        {SymbolList("EURUSD\xe9"), "\xe9"},  // system code page text stays
    };
    for (const auto& c : cases) EXPECT_EQ(SymbolSuffixFromList(c.list), c.suffix);
}

TEST(SymbolSuffix, ServerFoldersExcludeDownloads) {
    const std::pair<std::wstring_view, bool> cases[] = {
        {L"Broker-Live", true}, {L".", false},         {L"..", false},
        {L"downloads", false},  {L"DownLoads", false}, {L"downloads2", true},
    };
    for (auto [name, counts] : cases) EXPECT_EQ(IsServerFolderName(name), counts);
}

TEST(ChartRewrite, LastProfileNameEndsAtTheLineBreak) {
    const struct {
        std::optional<std::string_view> file;
        std::string name;
    } cases[] = {
        {std::nullopt, "default"},
        {"", "default"},
        {"\r\n", "default"},
        {"Trading", "Trading"},
        {"Trading\r\nold", "Trading"},
        {"Trading\nold\r", "Trading"},
        {std::string_view("Euro\0junk", 9), "Euro"},
    };
    for (const auto& c : cases) EXPECT_EQ(LastProfileName(c.file), c.name);
}

TEST(ChartRewrite, ProfileNameMustBeOneFolderInsideProfiles) {
    const std::pair<std::string_view, bool> cases[] = {
        {"default", true},     {"Trading 2", true},
        {"Caf\xe9", true},     {".hidden", true},
        {"", false},           {".", false},
        {"..", false},         {"..\\..\\Windows", false},
        {"a..b", false},       {"sub\\folder", false},
        {"sub/folder", false}, {"C:", false},
        {"C:\\Charts", false}, {"\\\\server\\share", false},
        {"tab\there", false},  {"bell\x07", false},
        {"trailing.", false},  // Windows drops the dot and opens "trailing"
        {"trailing ", false},
    };
    for (auto [name, single] : cases) EXPECT_EQ(IsSingleProfileFolderName(name), single) << name;
}

TEST(ChartRewrite, OnlyTheFirstSymbolValueChanges) {
    const struct {
        std::string_view chart, suffix;
        std::optional<std::string> result;
    } cases[] = {
        {"<chart>\r\nsymbol=EURUSD\r\nperiod=60\r\n", "m",
         "<chart>\r\nsymbol=EURUSDm\r\nperiod=60\r\n"},
        {"Symbol=GBPUSD.old\r\n", ".ecn", "Symbol=GBPUSD.ecn\r\n"},  // old suffix replaced
        {"symbol=EURUSD\r\nsymbol=GBPUSD\r\n", "m", "symbol=EURUSDm\r\nsymbol=GBPUSD\r\n"},
        {"symbol=EURUSD\r", "m", "symbol=EURUSDm\r"},
        {"symbol=EURUS\r\n", "m", std::nullopt},            // five characters stay
        {"symbol=EURUSD\nperiod=60\n", "m", std::nullopt},  // no carriage return at all
        {"period=60\r\n", "m", std::nullopt},
        {"", "m", std::nullopt},
        {"symbol=", "m", std::nullopt},
        // The line break is searched from the value on, whatever line it ends.
        {"symbol=EUR\nUSD\r\n", "m", "symbol=EUR\nUSm\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartWithSymbolSuffix(c.chart, c.suffix), c.result);
}

TEST(CopyLayout, DataFolderOfACopy) {
    const std::wstring appData = L"C:\\Users\\u\\AppData\\Roaming";
    // MD5 of the UTF-16LE bytes of "C:\MT5" upper-cased.
    const std::wstring mt5 =
        appData + L"\\MetaQuotes\\Terminal\\" + L"e23367dd11dbeb0ef97d08185eab7295" + L"\\";
    const struct {
        std::wstring_view copy;
        std::optional<std::wstring> folder;
    } cases[] = {
        {L"C:\\MT5", mt5},      {L"c:\\mt5", mt5},  // only a-z upper-cased, like the terminal
        {L"C:\\MT5\\", mt5},  // the terminal hashes its folder without the backslash
        {L"MT5", std::nullopt}, {L"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CopyDataFolder(c.copy, appData), c.folder);
}

TEST(CopyLayout, DestinationFolders) {
    const struct {
        std::wstring_view base, destination, folder;
    } cases[] = {
        {L"C:\\MT4\\", L"", L"C:\\MT4\\"},
        {L"C:\\MT4\\", L"MQL4\\Experts", L"C:\\MT4\\MQL4\\Experts\\"},
        {L"C:\\MT4\\", L"MQL4\\Experts\\", L"C:\\MT4\\MQL4\\Experts\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RelativeDestinationFolder(c.base, c.destination), c.folder);
    }
    EXPECT_EQ(WithTrailingBackslash(L"C:\\MT4"), L"C:\\MT4\\");
    EXPECT_EQ(WithTrailingBackslash(L"C:\\MT4\\"), L"C:\\MT4\\");
}

}  // namespace
