// The terminal's log lines: what another process reads back must be what the
// terminal wrote, whatever the texts hold.
#include <gtest/gtest.h>

#include "tools/terminal/log_line.h"

namespace standin {
namespace {

TEST(LogLine, RoundTripsEveryField) {
    const LogEntry entries[] = {
        {"12:00:00.123", "main", 0x0001002A, "WM_COMMAND", 33160, 0, "new chart GBPUSD,H1"},
        {"23:59:59.999", "program Demo EA", 0, "call", 7, 0,
         "GetComputerId() -> narrow = \"A\\tB\""},
        {"00:00:00.000", "chart EURUSD,H1", 0xFFFFFFFF, "MetaTrader4_Internal_Message", 0xFFFFFFFF,
         0xC0DE, "tab\there\r\nnew line \\ backslash"},
        {"", "", 0, "", 0, 0, ""},
    };
    for (const LogEntry& entry : entries) {
        std::string line = FormatLogLine(entry);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        auto parsed = ParseLogLine(line + "\r\n");
        ASSERT_TRUE(parsed) << line;
        EXPECT_EQ(*parsed, entry) << line;
    }
}

TEST(LogLine, FieldsAreInTheDocumentedOrder) {
    EXPECT_EQ(FormatLogLine({"01:02:03.004", "child-42", 0x2A, "WM_USER+101", 0, 5, "refresh"}),
              "01:02:03.004\tchild-42\t0x0000002A\tWM_USER+101\t0\t5\trefresh");
}

TEST(LogLine, MalformedLinesAreRefused) {
    const char* lines[] = {
        "",
        "a\tb\tc",
        "t\tmain\t0x1\tM\t1\t2\ttext\textra",
        "t\tmain\t1\tM\t1\t2\ttext",  // handle without 0x
        "t\tmain\t0x\tM\t1\t2\ttext",
        "t\tmain\t0xZZ\tM\t1\t2\ttext",
        "t\tmain\t0x1\tM\t-1\t2\ttext",
        "t\tmain\t0x1\tM\t1\t4294967296\ttext",
        "t\tmain\t0x1\tM\t1\t2\tbad \\q escape",
        "t\tmain\t0x1\tM\t1\t2\ttrailing \\",
    };
    for (const char* line : lines) EXPECT_FALSE(ParseLogLine(line)) << line;
}

TEST(LogLine, ClockTimeAndQuotedText) {
    EXPECT_EQ(FormatClockTime(7, 5, 3, 9), "07:05:03.009");
    EXPECT_EQ(QuoteText(std::string("a\"b\\c\n\x01\xE9", 8)), "\"a\\\"b\\\\c\\n\\x01\xE9\"");
}

}  // namespace
}  // namespace standin
