// Scenario files of the stand-in terminal: programs, calls and their result
// kinds, and the errors that stop a scenario before it runs.
#include <gtest/gtest.h>

#include "tools/terminal/scenario.h"

namespace standin {
namespace {

Scenario Parsed(std::string_view text) {
    auto result = ParseScenario(text);
    if (auto* error = std::get_if<ScenarioError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<Scenario>(result);
}

const Call& CallAt(const Scenario& scenario, std::size_t program, std::size_t step) {
    return std::get<Call>(scenario.programs.at(program).steps.at(step));
}

TEST(Scenario, LinesBeforeAnyProgramFormTheMainProgram) {
    Scenario scenario = Parsed(
        "\xEF\xBB\xBF# comment\r\n"
        "GetComputerId() -> narrow\r\n"
        "\r\n"
        "  sleep 25  \r\n"
        "program Second EA\n"
        "Time_UTC() -> int64\n"
        "program Empty\n");
    ASSERT_EQ(scenario.programs.size(), 3u);
    EXPECT_EQ(scenario.programs[0].name, "main");
    EXPECT_EQ(scenario.programs[1].name, "Second EA");
    EXPECT_EQ(scenario.programs[2].name, "Empty");
    EXPECT_TRUE(scenario.programs[2].steps.empty());
    ASSERT_EQ(scenario.programs[0].steps.size(), 2u);
    const Call& first = CallAt(scenario, 0, 0);
    EXPECT_EQ(first.exportName, "GetComputerId");
    EXPECT_TRUE(first.arguments.empty());
    EXPECT_EQ(first.result, ResultKind::Narrow);
    EXPECT_EQ(first.line, 2);
    const Sleep& sleep = std::get<Sleep>(scenario.programs[0].steps[1]);
    EXPECT_EQ(sleep.milliseconds, 25);
    EXPECT_EQ(sleep.line, 4);
    EXPECT_EQ(CallAt(scenario, 1, 0).result, ResultKind::Int64);
}

TEST(Scenario, NoMainProgramWhenEveryLineIsInANamedOne) {
    Scenario scenario = Parsed("program A\nSetMetaTrader5() -> none\n");
    ASSERT_EQ(scenario.programs.size(), 1u);
    EXPECT_EQ(scenario.programs[0].name, "A");
    EXPECT_TRUE(Parsed("# nothing\n\n").programs.empty());
}

TEST(Scenario, ArgumentsOfEveryKind) {
    Scenario scenario = Parsed(
        "DisplayBrowser2(chart:0, 4856, \"t\\\"q\\\\\\n\", -1, 0x7FFFFFFF, L\"caf\xC3\xA9\", "
        "frame:last, window:pausebutton, 4294967295, -2147483648, +7) -> int\n");
    const Call& call = CallAt(scenario, 0, 0);
    ASSERT_EQ(call.arguments.size(), 11u);
    const auto& a = call.arguments;
    EXPECT_EQ(a[0].kind, Argument::Kind::Chart);
    EXPECT_FALSE(a[0].chart.frame);
    EXPECT_EQ(a[0].chart.index, 0);
    EXPECT_EQ(a[1].number, 4856u);
    EXPECT_EQ(a[2].kind, Argument::Kind::Narrow);
    EXPECT_EQ(a[2].text, "t\"q\\\n");
    EXPECT_EQ(a[3].number, 0xFFFFFFFFu);
    EXPECT_EQ(a[4].number, 0x7FFFFFFFu);
    EXPECT_EQ(a[5].kind, Argument::Kind::Wide);
    EXPECT_EQ(a[5].text, "caf\xC3\xA9");
    EXPECT_EQ(a[6].kind, Argument::Kind::Chart);
    EXPECT_TRUE(a[6].chart.frame);
    EXPECT_EQ(a[6].chart.index, -1);
    EXPECT_EQ(a[7].kind, Argument::Kind::Window);
    EXPECT_EQ(a[7].window.role, WindowRole::PauseButton);
    EXPECT_EQ(a[8].number, 0xFFFFFFFFu);
    EXPECT_EQ(a[9].number, 0x80000000u);
    EXPECT_EQ(a[10].number, 7u);
}

TEST(Scenario, ByteEscapesGiveBytes) {
    Scenario scenario = Parsed("X(\"\\x00\\xE9\\t\", L\"\\xC3\\xA9\") -> none");
    const Call& call = CallAt(scenario, 0, 0);
    EXPECT_EQ(call.arguments[0].text, std::string("\0\xE9\t", 3));
    EXPECT_EQ(call.arguments[1].text, "\xC3\xA9");  // UTF-8 of the wide text
}

TEST(Scenario, ErrorsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"GetComputerId()", 1},          // no result kind
        {"GetComputerId() -> text", 1},  // unknown kind
        {"GetComputerId( -> int", 1},    // unclosed
        {"F(1 2) -> int", 1},            // missing comma
        {"F(1,) -> int", 1},             // empty argument
        {"F(\"open) -> int", 1},         // unterminated text
        {"F(\"\\q\") -> int", 1},        // unknown escape
        {"F(\"\\x4\") -> int", 1},       // short byte escape
        {"F(4294967296) -> int", 1},     // too large
        {"F(-2147483649) -> int", 1},    // too small
        {"F(12ab) -> int", 1},           // malformed number
        {"F(chart:x) -> int", 1},        // bad chart index
        {"F(chart:-1) -> int", 1},       // negative index is spelled "last"
        {"F(window:desk) -> int", 1},    // unknown role
        {"F() -> int extra", 1},         // trailing text
        {"# ok\nF() -> int\nsleep", 3},  // sleep without time
        {"sleep 600001", 1},             // too long
        {"sleep -5", 1},
        {"program", 1},                                              // no name
        {"(1) -> int", 1},                                           // no export name
        {"F(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17) -> int", 1},  // too many arguments
    };
    for (const Case& c : cases) {
        auto result = ParseScenario(c.text);
        ASSERT_TRUE(std::holds_alternative<ScenarioError>(result)) << c.text;
        EXPECT_EQ(std::get<ScenarioError>(result).line, c.line) << c.text;
        EXPECT_FALSE(std::get<ScenarioError>(result).message.empty());
    }
    // Sixteen arguments are the most an export takes here.
    EXPECT_TRUE(std::holds_alternative<Scenario>(
        ParseScenario("F(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16) -> int")));
}

TEST(Scenario, DescribeCallSpellsTheCallAsWritten) {
    Scenario scenario = Parsed("SetQueue1(chart:last, \"a\\tb\", L\"w\", -3, window:main) -> int");
    const Call& call = CallAt(scenario, 0, 0);
    EXPECT_EQ(DescribeCall(call),
              "SetQueue1(chart:last, \"a\\tb\", L\"w\", -3, window:main) -> int");
}

TEST(CallOutcomes, AreFormattedByResultKind) {
    struct Case {
        CallOutcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {{ResultKind::None, 0x1234, true, ""}, "none"},
        {{ResultKind::Int, 0xDEADBEEFFFFFFFFFull, true, ""}, "-1"},  // EDX ignored
        {{ResultKind::Int64, 0xFFFFFFFFFFFFFFFEull, true, ""}, "-2"},
        {{ResultKind::Int64, 0x0000000100000000ull, true, ""}, "4294967296"},
        {{ResultKind::Narrow, 0x1000, true, "id\"x"}, "\"id\\\"x\""},
        {{ResultKind::Narrow, 0, true, ""}, "null"},
        {{ResultKind::Narrow, 0xFFFFFFFF00000000ull, true, ""}, "null"},  // EDX ignored
        {{ResultKind::Wide, 0x1000, true, "w"}, "L\"w\""},
        {{ResultKind::Bstr, 0x1000, true, ""}, "L\"\""},
        {{ResultKind::Wide, 0x1000, false, ""}, "unreadable address 4096"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatOutcome(c.outcome), c.text);
}

}  // namespace
}  // namespace standin
