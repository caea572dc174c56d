// One line of the terminal's message log: what arrived, where, and what the
// terminal made of it. Lines are tab-separated UTF-8 so that another process
// can follow the log file while the terminal writes it:
//   time  target  window  message  wParam  lParam  text
// Tabs, line ends and backslashes inside a field are written as \t, \n, \r
// and \\.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

struct LogEntry {
    std::string time;          // "HH:MM:SS.mmm", local time
    std::string target;        // role of the receiving window, "program <name>" for calls
    std::uint32_t window = 0;  // handle of the receiving window, 0 when none
    std::string message;       // "WM_COMMAND", "MetaTrader4_Internal_Message", "call", ...
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
    std::string text;  // what the terminal did, or a call and its result
    bool operator==(const LogEntry&) const = default;
};

std::string FormatLogLine(const LogEntry& entry);  // without a line end
// Accepts a line with or without its CR LF; nothing for a malformed line.
std::optional<LogEntry> ParseLogLine(std::string_view line);

std::string FormatClockTime(int hour, int minute, int second, int millisecond);

// Quoted forms for texts in the log: "..." for narrow text, L"..." for wide
// text given as UTF-8. Control characters, quotes and backslashes are
// escaped; other bytes stay as they are.
std::string QuoteText(std::string_view bytes);

}  // namespace standin
