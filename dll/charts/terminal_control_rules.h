// The rules of driving the terminal's windows that need no window: the
// main window's title replacement, the timeframe commands, the template
// order, the strategy tester's pause state, how a new chart is told from
// the windows that were there before, and how a program's chart is known by
// the marks the program left on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halden::charts {

// The title with the first occurrence of `find` (bytes, case as written)
// replaced; nothing when `find` is empty or does not occur, so the title
// passes unchanged.
std::optional<std::string> CustomizedTitle(std::string_view title, std::string_view find,
                                           std::string_view replacement);

// The terminal's WM_COMMAND id that switches the active chart to a
// timeframe given in minutes; nothing for a timeframe it has no command for.
std::optional<int> TimeframeCommand(int minutes);

// The 0-based position, in the order given, of the first template file
// whose name without its last extension is `templateName` (ASCII letters
// compared without regard to case); -1 when there is none.
int TemplatePosition(std::span<const std::u16string> fileNames, std::u16string_view templateName);

// A chart frame of the strategy tester is titled with its settings in
// brackets.
bool IsStrategyTesterTitle(std::u16string_view frameTitle);

// The pause button shows ">" while a test is paused.
bool IsTesterPausedText(std::u16string_view buttonText);

// Start and pause toggle the one command, and only when the state differs
// from the one asked for.
enum class TesterGoal { kRunning, kPaused };
bool TesterNeedsToggle(TesterGoal goal, bool paused);

// The window that appeared between two snapshots of a window tree: when the
// second has more windows, the last of its windows that the first lacks.
std::optional<std::uintptr_t> NewWindowBetween(std::span<const std::uintptr_t> before,
                                               std::span<const std::uintptr_t> after);

// What a page asks for to find a program's chart, and the marks a chart
// carries (the per-panel properties EAName, EAAdvertiserId, EAInstanceId).
struct ProgramQuery {
    std::u16string name;
    std::int32_t id = 0;
    std::u16string instance;
};
struct ProgramMarks {
    std::u16string name;
    std::u16string advertiserId;  // decimal text
    std::u16string instance;
};
// A part of the query that is empty (or 0) asks for nothing; texts compare
// without regard to ASCII case.
bool MatchesProgram(const ProgramQuery& query, const ProgramMarks& marks);
bool AsksForAnything(const ProgramQuery& query);

// Market Watch items are compared with the symbol asked for in UTF-8,
// without regard to ASCII case.
bool IsSameSymbol(std::string_view itemUtf8, std::string_view symbolUtf8);

}  // namespace halden::charts
