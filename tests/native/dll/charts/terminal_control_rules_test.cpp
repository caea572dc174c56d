// The rules of the main window's customization and of terminal control.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dll/charts/terminal_control_rules.h"

namespace {

using namespace halden::charts;

TEST(CustomizedTitle, ReplacesTheFirstOccurrenceOnly) {
    struct Case {
        const char* title;
        const char* find;
        const char* replacement;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"EURUSD,H1 - Broker Ltd", "Broker Ltd", "Acme", "EURUSD,H1 - Acme"},
        {"EURUSD,H1 - Other", "Broker Ltd", "Acme", std::nullopt},
        {"Broker Ltd / Broker Ltd", "Broker Ltd", "Acme", "Acme / Broker Ltd"},
        {"EURUSD,H1 - Broker Ltd", "", "Acme", std::nullopt},
        {"EURUSD,H1 - Broker Ltd", "broker ltd", "Acme", std::nullopt},  // case as written
        {"Broker", "Broker", "", ""},
        {"", "Broker", "Acme", std::nullopt},
        {"a\xC3\xA9z", "\xC3\xA9", "e", "aez"},
        {"prefix Broker Ltd", "Broker Ltd", "Broker Ltd Broker Ltd",
         "prefix Broker Ltd Broker Ltd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomizedTitle(c.title, c.find, c.replacement), c.expected)
            << c.title << " / " << c.find;
    }
}

TEST(TimeframeCommand, KnownTimeframesOnly) {
    const std::pair<int, std::optional<int>> cases[] = {
        {1, 33137},        {5, 33138},         {15, 33139},
        {30, 33140},       {60, 35400},        {240, 33136},
        {1440, 33134},     {10080, 33141},     {43200, std::nullopt},
        {0, std::nullopt}, {-1, std::nullopt}, {2, std::nullopt},
    };
    for (const auto& [minutes, command] : cases) {
        EXPECT_EQ(TimeframeCommand(minutes), command) << minutes;
    }
}

TEST(TemplatePosition, FirstFileWhoseNameWithoutItsLastExtensionMatches) {
    const std::vector<std::u16string> files = {u"default.tpl", u"ADX.tpl", u"my.trend.tpl",
                                               u"adx.tpl", u"noext"};
    EXPECT_EQ(TemplatePosition(files, u"default"), 0);
    EXPECT_EQ(TemplatePosition(files, u"adx"), 1);  // letter case ignored, first wins
    EXPECT_EQ(TemplatePosition(files, u"my.trend"), 2);
    EXPECT_EQ(TemplatePosition(files, u"my"), -1);
    EXPECT_EQ(TemplatePosition(files, u"noext"), 4);
    EXPECT_EQ(TemplatePosition(files, u"missing"), -1);
    EXPECT_EQ(TemplatePosition(files, u""), -1);
    EXPECT_EQ(TemplatePosition({}, u"default"), -1);
}

TEST(StrategyTester, TitleAndPauseButton) {
    EXPECT_TRUE(IsStrategyTesterTitle(u"EURUSD,H1 (visual)"));
    EXPECT_TRUE(IsStrategyTesterTitle(u")("));
    EXPECT_FALSE(IsStrategyTesterTitle(u"EURUSD,H1"));
    EXPECT_FALSE(IsStrategyTesterTitle(u"EURUSD,H1 (visual"));
    EXPECT_FALSE(IsStrategyTesterTitle(u""));

    EXPECT_TRUE(IsTesterPausedText(u">>"));
    EXPECT_TRUE(IsTesterPausedText(u"Resume >"));
    EXPECT_FALSE(IsTesterPausedText(u"||"));
    EXPECT_FALSE(IsTesterPausedText(u""));

    // Start while running and pause while paused change nothing.
    EXPECT_FALSE(TesterNeedsToggle(TesterGoal::kRunning, false));
    EXPECT_TRUE(TesterNeedsToggle(TesterGoal::kRunning, true));
    EXPECT_FALSE(TesterNeedsToggle(TesterGoal::kPaused, true));
    EXPECT_TRUE(TesterNeedsToggle(TesterGoal::kPaused, false));
}

TEST(NewWindowBetween, TheLastWindowTheFirstSnapshotLacks) {
    using List = std::vector<std::uintptr_t>;
    struct Case {
        List before, after;
        std::optional<std::uintptr_t> expected;
    };
    const Case cases[] = {
        // A new frame comes first in the tree and its chart after it.
        {{10, 11}, {20, 21, 10, 11}, 21},
        {{}, {5}, 5},
        {{10, 11}, {10, 11}, std::nullopt},
        // One window went and another came: the count tells nothing new.
        {{10, 11}, {12, 11}, std::nullopt},
        {{10, 11, 12}, {13, 14}, std::nullopt},
        {{10}, {10, 10}, std::nullopt},  // more entries, none of them new
        {{}, {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NewWindowBetween(c.before, c.after), c.expected);
}

TEST(MatchesProgram, EachPartOfTheQueryThatAsksForSomething) {
    const ProgramMarks marks{u"Trend Expert", u"4711", u"Instance-A"};
    struct Case {
        ProgramQuery query;
        bool matches;
    };
    const Case cases[] = {
        {{u"trend expert", 0, u""}, true},
        {{u"Trend", 0, u""}, false},
        {{u"", 4711, u""}, true},
        {{u"", 4712, u""}, false},
        {{u"", 0, u"INSTANCE-a"}, true},
        {{u"other", 0, u"instance-a"}, true},  // any part that matches
        {{u"other", 1, u"other"}, false},
        {{u"", 0, u""}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesProgram(c.query, marks), c.matches);

    // An id is read as a decimal number; a chart without one has none.
    EXPECT_TRUE(MatchesProgram({u"", 42, u""}, {u"", u" 42abc", u""}));
    EXPECT_FALSE(MatchesProgram({u"", 42, u""}, {u"", u"", u""}));
    // Empty marks never match empty texts of the query.
    EXPECT_FALSE(MatchesProgram({u"", 0, u""}, {u"", u"0", u""}));

    EXPECT_FALSE(AsksForAnything({u"", 0, u""}));
    EXPECT_TRUE(AsksForAnything({u"", -1, u""}));
}

TEST(IsSameSymbol, AsciiLettersWithoutRegardToCase) {
    EXPECT_TRUE(IsSameSymbol("EURUSD", "eurusd"));
    EXPECT_TRUE(IsSameSymbol("EURUSD.m", "eurusd.M"));
    EXPECT_FALSE(IsSameSymbol("EURUSD", "EURUSD.m"));
    EXPECT_FALSE(IsSameSymbol("EURUSD", ""));
}

}  // namespace
