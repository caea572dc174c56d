#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dll/symbols/server_file_rules.h"

namespace {

using namespace halden::symbols;

std::string Show(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

void Put(std::string& record, std::size_t offset, std::string_view text) {
    record.replace(offset, text.size(), text);
}

std::string SymbolRecord(std::string_view name, std::string_view description, std::uint32_t group) {
    std::string record(kSymbolRecordSize, '\0');
    Put(record, 0, name);
    Put(record, kSymbolDescriptionOffset, description);
    for (int i = 0; i < 4; ++i) record[kSymbolGroupOffset + i] = char((group >> (8 * i)) & 0xFF);
    return record;
}

std::string GroupRecords(const std::vector<std::string>& names) {
    std::string bytes;
    for (const std::string& name : names) {
        std::string record(kGroupRecordSize, '\0');
        Put(record, 0, name);
        bytes += record;
    }
    return bytes;
}

std::string Selected(const std::vector<std::string>& names) {
    std::string bytes;
    for (const std::string& name : names) {
        std::string chunk(kSelectedChunkSize, '\0');
        Put(chunk, kSelectedNameOffset, name);
        bytes += chunk;
    }
    return bytes;
}

TEST(ServerNames, NameOneFolderUnderHistory) {
    const struct {
        std::u16string server;
        bool plain;
    } cases[] = {
        {u"Broker-Demo", true}, {u"Broker.Live 2", true}, {u"a.b", true},  {u"", false},
        {u"..", false},         {u"..\\config", false},   {u"a/b", false}, {u"a\\b", false},
        {u"C:", false},         {u"x..y", false},         {u".", false},   {u". .", false},
        {u"   ", false},        {u"srv:stream", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainServerName(c.server), c.plain) << Show(c.server);
}

TEST(AllSymbols, JoinsNameDescriptionAndGroupOfEveryWholeRecord) {
    std::string groups = GroupRecords({"Forex", "Metals"});
    std::string symbols = SymbolRecord("EURUSD", "Euro vs Dollar", 0) +
                          SymbolRecord("XAUUSD", "Gold", 1) + SymbolRecord("ODD", "Far", 2);
    EXPECT_EQ(AllSymbolsText(symbols, groups),
              "EURUSD|Euro vs Dollar|Forex\tXAUUSD|Gold|Metals\tODD|Far|");
    // A record cut short is not read; without groups there is nothing.
    EXPECT_EQ(AllSymbolsText(symbols + std::string(kSymbolRecordSize - 1, 'x'), groups),
              "EURUSD|Euro vs Dollar|Forex\tXAUUSD|Gold|Metals\tODD|Far|");
    EXPECT_EQ(AllSymbolsText(symbols, ""), "");
    EXPECT_EQ(AllSymbolsText(std::string(kSymbolRecordSize - 1, 'x'), groups), "");
    EXPECT_EQ(AllSymbolsText("", groups), "");
}

TEST(AllSymbols, FieldsStopAtTheirSizeOrTheirFirstZero) {
    std::string groups = GroupRecords({std::string(kGroupNameSize + 4, 'G')});
    std::string record = SymbolRecord(std::string(kSymbolNameSize, 'N'),
                                      std::string(kSymbolDescriptionSize + 10, 'D'), 0);
    EXPECT_EQ(AllSymbolsText(record, groups),
              std::string(12, 'N') + "|" + std::string(44, 'D') + "|" + std::string(16, 'G'));
}

TEST(AllSymbols, GroupNumbersOutsideTheGroupFileGiveNoName) {
    std::string groups = GroupRecords({"Forex", "Metals"});
    const struct {
        std::uint32_t group;
        const char* text;
    } cases[] = {
        {0, "S||Forex"},
        {1, "S||Metals"},
        {2, "S||"},
        {0xFFFFFFFF, "S||"},  // -1
        {0x80000000, "S||"},
        // 53,687,092 x 80 wraps round to 64 in 32 bits.
        {53687092, "S||"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AllSymbolsText(SymbolRecord("S", "", c.group), groups), c.text) << c.group;
    }
    // A last group record cut short gives what there is of its name.
    EXPECT_EQ(AllSymbolsText(SymbolRecord("S", "", 1), groups.substr(0, kGroupRecordSize + 3)),
              "S||Met");
}

TEST(MarketWatch, ReadsTheNameOfEveryWholeChunk) {
    EXPECT_EQ(MarketWatchText(Selected({"EURUSD", "GBPUSD", "XAUUSD"})), "EURUSD,GBPUSD,XAUUSD");
    EXPECT_EQ(MarketWatchText(Selected({"EURUSD"}) + std::string(127, 'x')), "EURUSD");
    EXPECT_EQ(MarketWatchText(std::string(127, 'x')), "");
    EXPECT_EQ(MarketWatchText(""), "");
    EXPECT_EQ(MarketWatchText(Selected({std::string(20, 'L')})), std::string(12, 'L'));
    EXPECT_EQ(MarketWatchText(Selected({"", "B"})), ",B");
}

}  // namespace
