// Scenario files: the MQL4-like programs that the terminal runs. Each program
// is a thread that calls the loaded library's exports by name, one line each:
//
//   # a comment
//   program Demo                 starts a program (lines before any belong to "main")
//   GetComputerId() -> narrow
//   SetQueue1(chart:0, "hello\n") -> int
//   GetQueue1W(chart:last) -> wide
//   GPropSet(L"name", L"value") -> int
//   Time_UTC() -> int64
//   SetMetaTrader5() -> none
//   sleep 250
//
// Arguments: decimal or 0x hexadecimal integers (32-bit, negative allowed);
// "narrow text" passed as the bytes written (the file is UTF-8); L"wide text"
// passed as UTF-16; window references chart:N, frame:N (N-th chart in the
// order the terminal opened them, or "last") and window:<role> (main,
// mdiclient, toolbar, marketwatch, marketwatchlist, navigator, navigatortree,
// tester, pausebutton, infopane, child42). Escapes inside quotes: \\ \" \n \r
// \t and \xHH, one byte (of the UTF-8 form, in wide text). Result kinds: int,
// int64 (EDX:EAX), narrow, wide, bstr (freed after logging), none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin {

enum class WindowRole {
    Main,
    MdiClient,
    ToolBar,
    MarketWatch,
    MarketWatchList,
    Navigator,
    NavigatorTree,
    Tester,
    PauseButton,
    InfoPane,
    Child42,
};

struct ChartRef {
    bool frame = false;  // the chart frame window instead of the chart window
    int index = 0;       // -1: the chart opened last
};

struct WindowRef {
    WindowRole role;
};

struct Argument {
    enum class Kind { Int, Narrow, Wide, Chart, Window } kind = Kind::Int;
    std::uint32_t number = 0;  // Int
    std::string text;          // Narrow (bytes) and Wide (UTF-8, converted when called)
    ChartRef chart;
    WindowRef window{WindowRole::Main};
};

enum class ResultKind { None, Int, Int64, Narrow, Wide, Bstr };

struct Call {
    std::string exportName;
    std::vector<Argument> arguments;
    ResultKind result = ResultKind::None;
    int line = 0;
};

struct Sleep {
    int milliseconds = 0;
    int line = 0;
};

using Step = std::variant<Call, Sleep>;

struct Program {
    std::string name;
    std::vector<Step> steps;
};

struct Scenario {
    std::vector<Program> programs;  // in file order; empty programs are kept
};

inline constexpr std::size_t kMaxArguments = 16;

struct ScenarioError {
    int line = 0;
    std::string message;
};

// Either the scenario or the first error found.
std::variant<Scenario, ScenarioError> ParseScenario(std::string_view text);

// What a call gave back, for the log.
struct CallOutcome {
    ResultKind kind = ResultKind::None;
    std::uint64_t raw = 0;  // EDX:EAX
    bool readable = true;   // text results: false when the address could not be read
    std::string text;       // text results; wide text as UTF-8
};
// int: signed decimal of EAX; int64: signed decimal; text: quoted (L"..." for
// wide and bstr), "null" for a null address; none: "none".
std::string FormatOutcome(const CallOutcome& outcome);

const char* ResultKindName(ResultKind kind);
// The call as a scenario line spells it, for the log: Name(args) -> kind.
std::string DescribeCall(const Call& call);

}  // namespace standin
