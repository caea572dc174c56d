// Programs of a scenario: exports called by name with 32-bit words on
// threads of their own, their results read back by kind and logged.
#include "tests/support/halden_library.h"
#include "tests/win/tools/terminal/terminal_fixture.h"
#include "tools/terminal/program_runner.h"

namespace terminal_test {
namespace {

using standin::CallRecord;
using TerminalPrograms = StandInTest;

standin::Scenario ScenarioOf(const std::string& text) {
    auto parsed = standin::ParseScenario(text);
    if (auto* error = std::get_if<standin::ScenarioError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<standin::Scenario>(parsed);
}

std::vector<CallRecord> RunScenario(standin::Terminal& terminal, HMODULE library,
                                    const std::string& text) {
    standin::ProgramRunner runner(terminal, library);
    runner.Start(ScenarioOf(text));
    EXPECT_TRUE(runner.WaitAll(kWaitMs));
    return runner.Results();
}

TEST_F(TerminalPrograms, GetComputerIdIsCalledInTheLoadedLibrary) {
    Start();
    auto library = standin::LoadProgramLibrary("");  // Halden.dll beside the program
    auto results = RunScenario(terminal(), library.get(), "GetComputerId() -> narrow\n");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].failure, "");
    std::string expected =
        test_support::HaldenLibrary().Export<const char* __stdcall()>("GetComputerId")();
    EXPECT_EQ(results[0].outcome.text, expected);
    EXPECT_FALSE(expected.empty());
    auto entry = terminal().WaitForLog(
        [](const standin::LogEntry& e) { return e.message == "call"; }, kWaitMs);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->target, "program main");
    EXPECT_EQ(entry->wParam, 1u);  // the scenario line
    EXPECT_EQ(entry->text, "GetComputerId() -> narrow = \"" + expected + "\"");
}

class ProbePrograms : public StandInTest {
  protected:
    void SetUp() override {
        Start();
        library_ = standin::LoadProgramLibrary(
            shared::win::WideToUtf8(test_support::BinFolder() + L"standin_probe.dll"));
    }
    shared::win::UniqueModule library_;
};

TEST_F(ProbePrograms, ArgumentsAndResultsOfEveryKind) {
    std::string mainClass = terminal().options().mainClassName;
    struct Case {
        const char* line;
        std::string result;
    };
    const Case cases[] = {
        {"Probe_Weighted16(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16) -> int", "1496"},
        {"Probe_Negate(5) -> int", "-5"},
        {"Probe_Negate(-2147483647) -> int", "2147483647"},
        {"Probe_Negate(0xFFFFFFFF) -> int", "1"},
        {"Probe_Join64(0x12345678, 0x9ABCDEF0) -> int64", "1311768467463790320"},
        {"Probe_Join64(0xFFFFFFFF, 0xFFFFFFFE) -> int64", "-2"},
        {"Probe_Join64(0x12345678, 0x9ABCDEF0) -> int", "-1698898192"},
        {"Probe_Bracket(\"a\\tb\\xE9\") -> narrow", "\"[a\\tb\xE9]\""},
        {"Probe_BracketW(L\"caf\xC3\xA9\") -> wide", "L\"[caf\xC3\xA9]\""},
        {"Probe_Bstr(L\"handed over\") -> bstr", "L\"handed over\""},
        {"Probe_Null() -> narrow", "null"},
        {"Probe_ClassOf(chart:0) -> narrow", "\"AfxChartView42\""},
        {"Probe_ClassOf(frame:last) -> narrow", "\"AfxChartFrame42\""},
        {"Probe_ClassOf(window:marketwatchlist) -> narrow", "\"SysListView32\""},
        {"Probe_ClassOf(window:main) -> narrow", "\"" + mainClass + "\""},
        {"Probe_Count() -> none", "none"},
    };
    std::string text;
    for (const Case& c : cases) text += std::string(c.line) + "\n";
    auto results = RunScenario(terminal(), library_.get(), text);
    ASSERT_EQ(results.size(), std::size(cases));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].line, int(i + 1));
        EXPECT_EQ(results[i].failure, "") << cases[i].line;
        EXPECT_EQ(standin::FormatOutcome(results[i].outcome), cases[i].result) << cases[i].line;
    }
    // Sixteen words pushed and popped by the callee, again and again: a
    // mismatch in who cleans the stack would not survive this.
    auto again = RunScenario(terminal(), library_.get(),
                             "Probe_Weighted16(1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1) -> int\n"
                             "Probe_Weighted16(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2) -> int\n"
                             "Probe_Negate(9) -> int\n");
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].outcome.raw & 0xFFFFFFFF, 136u);
    EXPECT_EQ(again[1].outcome.raw & 0xFFFFFFFF, 32u);
    EXPECT_EQ(standin::FormatOutcome(again[2].outcome), "-9");
}

TEST_F(ProbePrograms, EachProgramRunsOnAThreadOfItsOwn) {
    auto results = RunScenario(terminal(), library_.get(),
                               "program A\nProbe_ThreadId() -> int\n"
                               "program B\nsleep 50\nProbe_ThreadId() -> int\n");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].program, "A");
    EXPECT_EQ(results[1].program, "B");
    auto a = std::uint32_t(results[0].outcome.raw), b = std::uint32_t(results[1].outcome.raw);
    DWORD ui = ::GetWindowThreadProcessId(windows().main, nullptr);
    EXPECT_NE(a, b);
    for (std::uint32_t thread : {a, b}) {
        EXPECT_NE(thread, ::GetCurrentThreadId());
        EXPECT_NE(thread, ui);
    }
}

TEST_F(ProbePrograms, FailedCallsAreReportedAndNotMade) {
    using CallsFn = std::int32_t __stdcall();
    auto calls = reinterpret_cast<CallsFn*>(
        reinterpret_cast<void*>(::GetProcAddress(library_.get(), "Probe_Calls")));
    std::int32_t before = calls();
    auto results = RunScenario(terminal(), library_.get(),
                               "NoSuchExport(1) -> int\n"
                               "Probe_ClassOf(chart:5) -> narrow\n"
                               "Probe_Count() -> none\n");
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].failure, "missing export");
    EXPECT_EQ(results[1].failure, "no chart 5");
    EXPECT_EQ(results[2].failure, "");
    EXPECT_EQ(calls(), before + 1);
    EXPECT_TRUE(terminal().WaitForLog(TextIs("Probe_ClassOf(chart:5) -> narrow failed: no chart 5"),
                                      kWaitMs));
}

TEST(ProgramLibrary, AMissingLibraryIsAnError) {
    EXPECT_THROW(standin::LoadProgramLibrary("C:\\no\\such\\library.dll"), std::runtime_error);
}

}  // namespace
}  // namespace terminal_test
