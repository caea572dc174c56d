#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dll/symbols/symbol_set_rules.h"

namespace {

using namespace halden::symbols;
using namespace std::string_literals;

std::string Show(std::u16string_view text) {
    std::string shown;
    for (char16_t c : text) shown += c < 0x80 ? char(c) : '?';
    return shown;
}

// UTF-16 LE bytes of ASCII text.
std::string Utf16Bytes(std::string_view ascii) {
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

TEST(SymbolSetNames, SeparatorsAndColonsNameNoSet) {
    const struct {
        std::u16string name;
        bool names;
    } cases[] = {
        {u"Majors", true}, {u"my set.v2", true}, {u"", true},     {u"..", true},
        {u"a\\b", false},  {u"..\\up", false},   {u"a/b", false}, {u"C:x", false},
        {u"set:s", false}, {u"\\", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NamesASet(c.name), c.names) << Show(c.name);
}

TEST(SymbolSetNames, AreFileNamesCutAtTheLastDot) {
    EXPECT_EQ(SetNameOfFile(u"Majors.set"), u"Majors");
    EXPECT_EQ(SetNameOfFile(u"my.list.set"), u"my.list");
    EXPECT_EQ(SetNameOfFile(u".set"), u"");
    EXPECT_EQ(SetNameOfFile(u"plain"), u"plain");
}

TEST(SymbolSetCommands, AreNumberedFromEachTerminalsFirstId) {
    EXPECT_EQ(ApplySetCommand(0, false), 35200);
    EXPECT_EQ(ApplySetCommand(3, false), 35203);
    EXPECT_EQ(ApplySetCommand(0, true), 51700);
    EXPECT_EQ(ApplySetCommand(7, true), 51707);
}

TEST(SymbolLists, ATrailingTabAddsNoName) {
    const struct {
        std::u16string list;
        std::vector<std::u16string_view> names;
    } cases[] = {
        {u"", {}},
        {u"EURUSD", {u"EURUSD"}},
        {u"EURUSD\tGBPUSD", {u"EURUSD", u"GBPUSD"}},
        {u"EURUSD\tGBPUSD\t", {u"EURUSD", u"GBPUSD"}},
        {u"A\t\tB", {u"A", u"", u"B"}},
        {u"\t", {u""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitSymbolList(c.list), c.names) << Show(c.list);
}

TEST(SetFilesMT4, AreUtf8LinesEndedByCrLfAndReadBackTabEnded) {
    EXPECT_EQ(EncodeSetFileMT4(u"EURUSD\tGBPUSD"), "EURUSD\r\nGBPUSD\r\n");
    EXPECT_EQ(EncodeSetFileMT4(u"EURUSD\tGBPUSD\t"), "EURUSD\r\nGBPUSD\r\n");
    EXPECT_EQ(EncodeSetFileMT4(u"\u00c4PFEL"), "\xC3\x84PFEL\r\n");
    EXPECT_EQ(EncodeSetFileMT4(u""), "");

    const struct {
        std::string bytes;
        std::u16string names;
    } cases[] = {
        {"EURUSD\r\nGBPUSD\r\n", u"EURUSD\tGBPUSD\t"},
        {"EURUSD\r\nGBPUSD", u"EURUSD\tGBPUSD"},
        {"EURUSD\nGBPUSD\n", u"EURUSDGBPUSD"},  // the terminal's files end lines with CR LF
        {"\xEF\xBB\xBF"
         "EURUSD\r\n",
         u"EURUSD\t"},
        {"\xC3\x84PFEL\r\n", u"\u00c4PFEL\t"},
        {"\xFF\r\n", u"\ufffd\t"},
        {"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeSetFileMT4(c.bytes), c.names) << c.bytes;
}

TEST(SetFilesMT5, AreUtf16WithByteOrderMarkCountAndLfLines) {
    EXPECT_EQ(EncodeSetFileMT5(u"EURUSD\tGBPUSD"), "\xFF\xFE"s + Utf16Bytes("2\nEURUSD\nGBPUSD\n"));
    EXPECT_EQ(EncodeSetFileMT5(u"A\tB\t"), "\xFF\xFE"s + Utf16Bytes("2\nA\nB\n"));
    std::u16string twelve;
    for (int i = 0; i < 12; ++i) twelve += u"S\t";
    std::string expected = "12\n";
    for (int i = 0; i < 12; ++i) expected += "S\n";
    EXPECT_EQ(EncodeSetFileMT5(twelve), "\xFF\xFE"s + Utf16Bytes(expected));
    EXPECT_EQ(EncodeSetFileMT5(u"\u0416"), "\xFF\xFE"s + Utf16Bytes("1\n") + "\x16\x04\n\0"s);
}

TEST(SetFilesMT5, ReadBackAsTheNamesWithoutTheCountLine) {
    const struct {
        std::string bytes;
        std::u16string names;
    } cases[] = {
        {"\xFF\xFE"s + Utf16Bytes("2\nEURUSD\nGBPUSD\n"), u"EURUSD\tGBPUSD\t"},
        {"\xFF\xFE"s + Utf16Bytes("2\r\nEURUSD\r\nGBPUSD\r\n"), u"EURUSD\tGBPUSD\t"},
        {Utf16Bytes("1\nEURUSD\n"), u"EURUSD\t"},  // no byte-order mark
        // A first line of digits that does not count the rest is a symbol.
        {"\xFF\xFE"s + Utf16Bytes("7203\n6758\n"), u"7203\t6758\t"},
        {"\xFF\xFE"s + Utf16Bytes("EURUSD\nGBPUSD"), u"EURUSD\tGBPUSD"},
        {"\xFF\xFE"s + Utf16Bytes("0\n"), u""},
        {"\xFF\xFE"s + Utf16Bytes("1\nA\n") + "x", u"A\t"},  // odd last byte
        {"\xFF\xFE", u""},
        {"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(Show(DecodeSetFileMT5(c.bytes)), Show(c.names));
}

TEST(SetFiles, RoundTripInBothFormats) {
    const std::u16string lists[] = {u"EURUSD\tGBPUSD", u"EURUSD\tGBPUSD\t", u"X", u"A\t\tB\t",
                                    u"\u00c4PFEL\t\u0416"};
    for (const std::u16string& list : lists) {
        std::u16string expected;
        for (auto name : SplitSymbolList(list)) (expected += name) += u'\t';
        EXPECT_EQ(DecodeSetFileMT4(EncodeSetFileMT4(list)), expected) << Show(list);
        EXPECT_EQ(DecodeSetFileMT5(EncodeSetFileMT5(list)), expected) << Show(list);
    }
}

TEST(SetLists, HoldWholeNamesWithinTheTerminalsBuffer) {
    EXPECT_EQ(JoinSetList({}), u"");
    EXPECT_EQ(JoinSetList({u"Majors"}), u"Majors");
    EXPECT_EQ(JoinSetList({u"Majors", u"", u"Metals"}), u"Majors\t\tMetals");

    // 9,999 characters fit with the buffer's terminating zero; the next name
    // would not, and neither would anything after it.
    std::u16string big(9990, u'x');
    EXPECT_EQ(JoinSetList({big, u"12345678"}).size(), 9999u);
    EXPECT_EQ(JoinSetList({big, u"123456789", u"a"}), big);
    EXPECT_EQ(JoinSetList({std::u16string(10000, u'x'), u"a"}), u"");
}

}  // namespace
