#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/terminal/commands.h"
#include "tools/terminal/symbol_set_files.h"

namespace {

using namespace std::string_literals;

std::string Utf16Bytes(std::string_view ascii) {
    std::string bytes;
    for (char c : ascii) (bytes += c) += '\0';
    return bytes;
}

TEST(SymbolSetsMT5, AreReadAsTheLinesAfterTheCount) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(standin::SymbolSetLinesUtf16("\xFF\xFE"s + Utf16Bytes("2\nEURUSD\nGBPUSD\n")),
              (Lines{"EURUSD", "GBPUSD"}));
    EXPECT_EQ(standin::SymbolSetLinesUtf16(Utf16Bytes("1\r\nXAUUSD\r\n\r\n")), (Lines{"XAUUSD"}));
    EXPECT_EQ(standin::SymbolSetLinesUtf16("\xFF\xFE"s + Utf16Bytes("0\n")), Lines{});
    EXPECT_EQ(standin::SymbolSetLinesUtf16("\xFF\xFE"s + Utf16Bytes("1\n") + "\x16\x04"s + "\n\0"s),
              (Lines{"\xD0\x96"}));
    EXPECT_EQ(standin::SymbolSetLinesUtf16(""), Lines{});
}

TEST(SymbolSetsMT5, HaveACommandRangeOfTheirOwn) {
    const struct {
        int id;
        standin::CommandKind kind;
        int index;
        bool metaTrader5;
    } cases[] = {
        {35200, standin::CommandKind::SymbolSet, 0, false},
        {51700, standin::CommandKind::SymbolSet, 0, true},
        {51742, standin::CommandKind::SymbolSet, 42, true},
        {51800, standin::CommandKind::Unknown, 0, false},
        {33171, standin::CommandKind::SymbolsDialog, 0, false},
    };
    for (const auto& c : cases) {
        standin::Command command = standin::ClassifyCommand(c.id);
        EXPECT_EQ(command.kind, c.kind) << c.id;
        EXPECT_EQ(command.index, c.index) << c.id;
        EXPECT_EQ(command.metaTrader5, c.metaTrader5) << c.id;
    }
}

}  // namespace
