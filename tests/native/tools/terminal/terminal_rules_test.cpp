// Titles, command ids, forced ticks and the layout of the stand-in terminal.
#include <gtest/gtest.h>

#include <vector>

#include "tools/terminal/command_line.h"
#include "tools/terminal/commands.h"
#include "tools/terminal/layout.h"
#include "tools/terminal/titles.h"

namespace standin {
namespace {

TEST(ChartTitles, ParseCanonicalisesThePeriodAndRejectsMalformedTitles) {
    struct Case {
        const char* title;
        bool valid;
        const char* symbol;
        const char* period;
    };
    const Case cases[] = {
        {"EURUSD,H1", true, "EURUSD", "H1"},
        {"gbpusd,m15", true, "gbpusd", "M15"},
        {"XAUUSD,MN1", true, "XAUUSD", "MN1"},
        {"EURUSD", false, "", ""},
        {",H1", false, "", ""},
        {"EURUSD,H2", false, "", ""},
        {"EURUSD,H1,M5", false, "", ""},
        {"EURUSD,", false, "", ""},
    };
    for (const Case& c : cases) {
        auto parsed = ParseChartTitle(c.title);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.title;
        if (!c.valid) continue;
        EXPECT_EQ(parsed->symbol, c.symbol) << c.title;
        EXPECT_EQ(parsed->period, c.period) << c.title;
        EXPECT_EQ(ChartTitle(*parsed), std::string(c.symbol) + "," + c.period);
    }
}

TEST(MainTitle, StartsWithTheAccountAndAColonAndNamesTheAccountKind) {
    EXPECT_EQ(MainWindowTitle({123456, "StandIn-Demo", true, "EURUSD,H1"}),
              "123456: StandIn-Demo - Demo Account - [EURUSD,H1]");
    EXPECT_EQ(MainWindowTitle({42, "Live", false, ""}), "42: Live - Real Account");
    // Readers take "Demo " as the sign of a demo account.
    EXPECT_EQ(MainWindowTitle({42, "Live", false, "X,H1"}).find("Demo "), std::string::npos);
}

TEST(Timeframes, EveryCommandMapsToItsPeriodAndBack) {
    struct Case {
        int command;
        const char* period;
    };
    const Case cases[] = {{33137, "M1"}, {33138, "M5"}, {33139, "M15"}, {33140, "M30"},
                          {35400, "H1"}, {33136, "H4"}, {33134, "D1"},  {33141, "W1"}};
    for (const Case& c : cases) {
        auto period = PeriodOfTimeframeCommand(c.command);
        ASSERT_TRUE(period) << c.command;
        EXPECT_STREQ(period->name, c.period);
        EXPECT_EQ(TimeframeCommandOf(period->minutes), c.command);
    }
    EXPECT_FALSE(TimeframeCommandOf(43200));  // the monthly chart has no command
    EXPECT_FALSE(PeriodOfTimeframeCommand(33135));
}

TEST(Commands, IdsAreClassifiedWithTheirIndexes) {
    struct Case {
        int id;
        CommandKind kind;
        int minutes;
        int index;
    };
    const Case cases[] = {
        {33160, CommandKind::NewChart, 0, 0},  {1402, CommandKind::TesterToggle, 0, 0},
        {57664, CommandKind::About, 0, 0},     {33171, CommandKind::SymbolsDialog, 0, 0},
        {33138, CommandKind::Timeframe, 5, 0}, {34800, CommandKind::Template, 0, 0},
        {34803, CommandKind::Template, 0, 3},  {34899, CommandKind::Template, 0, 99},
        {34900, CommandKind::Unknown, 0, 0},   {35200, CommandKind::SymbolSet, 0, 0},
        {35207, CommandKind::SymbolSet, 0, 7}, {35400, CommandKind::Timeframe, 60, 0},
        {34799, CommandKind::Unknown, 0, 0},   {0, CommandKind::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        Command command = ClassifyCommand(c.id);
        EXPECT_EQ(command.kind, c.kind) << c.id;
        EXPECT_EQ(command.minutes, c.minutes) << c.id;
        EXPECT_EQ(command.index, c.index) << c.id;
    }
}

TEST(InternalMessage, CodesAreClassified) {
    constexpr std::uint32_t kFolder = 0xC123;
    struct Case {
        std::uint32_t wParam, lParam;
        InternalKind kind;
    };
    const Case cases[] = {
        {2, 1, InternalKind::TickRequest},
        {12349, kFolder, InternalKind::NavigatorRefresh},
        {12349, kFolder + 1, InternalKind::RefreshRejected},
        {12349, 0, InternalKind::RefreshRejected},
        {14, 0x00401000, InternalKind::StartProgram},
        {15, 0x00401000, InternalKind::StartProgram},
        {16, 0x00401000, InternalKind::StartProgram},
        {2, 0x00401000, InternalKind::StartProgram},  // program kind 2 names a program
        {14, 0, InternalKind::Unknown},
        {1, 0x00401000, InternalKind::Unknown},
        {0, 0, InternalKind::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyInternal(c.wParam, c.lParam, kFolder), c.kind)
            << c.wParam << "/" << c.lParam;
    }
    // Without a folder message nothing is a valid refresh.
    EXPECT_EQ(ClassifyInternal(12349, 0, 0), InternalKind::RefreshRejected);
}

TEST(TickDetector, OnlyARequestFollowedByTheTickMessageOnTheSameWindowCounts) {
    struct Event {
        bool request;
        std::uintptr_t window;
        std::uint32_t wParam;
        bool tick;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
    };
    const Case cases[] = {
        {"request then tick", {{true, 1, 0, false}, {false, 1, 17, true}}},
        {"tick without request", {{false, 1, 17, false}}},
        {"wrong parameter", {{true, 1, 0, false}, {false, 1, 16, false}, {false, 1, 17, true}}},
        {"other window", {{true, 1, 0, false}, {false, 2, 17, false}, {false, 1, 17, true}}},
        {"one request, one tick",
         {{true, 1, 0, false}, {false, 1, 17, true}, {false, 1, 17, false}}},
        {"two windows interleaved",
         {{true, 1, 0, false}, {true, 2, 0, false}, {false, 2, 17, true}, {false, 1, 17, true}}},
        {"repeated request counts once",
         {{true, 1, 0, false}, {true, 1, 0, false}, {false, 1, 17, true}, {false, 1, 17, false}}},
    };
    for (const Case& c : cases) {
        TickDetector detector;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const Event& e = c.events[i];
            if (e.request) {
                detector.OnTickRequest(e.window);
            } else {
                EXPECT_EQ(detector.OnTickMessage(e.window, e.wParam), e.tick)
                    << c.name << " #" << i;
            }
        }
    }
}

TEST(QuickNavigation, TypedTextNamesAKnownSymbolAPeriodOrBoth) {
    const std::vector<std::string> symbols = {"EURUSD", "GBPUSD", "XAUUSD"};
    struct Case {
        const char* typed;
        bool valid;
        const char* symbol;  // "" none
        const char* period;
    };
    const Case cases[] = {
        {"GBPUSD", true, "GBPUSD", ""},
        {" gbpusd ", true, "GBPUSD", ""},
        {"h4", true, "", "H4"},
        {"xauusd,d1", true, "XAUUSD", "D1"},
        {"USDCAD", false, "", ""},
        {"GBPUSD,H7", false, "", ""},
        {"", false, "", ""},
        {"   ", false, "", ""},
    };
    for (const Case& c : cases) {
        auto parsed = ParseQuickNavigation(c.typed, symbols);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.typed;
        if (!c.valid) continue;
        EXPECT_EQ(parsed->symbol.value_or(""), c.symbol) << c.typed;
        EXPECT_EQ(parsed->period.value_or(""), c.period) << c.typed;
    }
}

// The drawing area is found by reading the column at x = 2 of the chart's
// pixels: rows 0 and 1 alike, row 2 different, then the rows from 3 down
// that match row 2. This renders the column from the bands and reads it so.
int MeasureColumn(const ChartBands& bands, int height) {
    std::vector<int> column(height);
    for (int row = 0; row < height; ++row) {
        if (row < kChartBorderRows) {
            column[row] = 1;
        } else if (row < bands.areaBottom) {
            column[row] = 2;
        } else {
            column[row] = row == bands.areaBottom ? 3 : 4;
        }
    }
    if (height < 3 || column[0] != column[1] || column[2] == column[0]) return -7;
    int count = 0;
    for (int row = 3; row < height && column[row] == column[2]; ++row) ++count;
    return count;
}

TEST(ChartBands, TheMeasuredHeightIsWhatReadingTheColumnGives) {
    struct Case {
        int height;
        int measured;
        bool scale;
    };
    const Case cases[] = {
        {kChartClientHeight, 400, true},
        {1000, 940, true},
        {64, 4, true},
        {63, 60, false},
        {10, 7, false},
        {4, 1, false},
        {3, 0, false},
    };
    for (const Case& c : cases) {
        ChartBands bands = BandsForChart(c.height);
        EXPECT_EQ(bands.measuredHeight, c.measured) << c.height;
        EXPECT_EQ(bands.hasScale, c.scale) << c.height;
        EXPECT_EQ(MeasureColumn(bands, c.height), c.measured) << c.height;
        EXPECT_LE(bands.areaBottom, c.height) << c.height;
    }
    EXPECT_EQ(kChartClientHeight - BandsForChart(kChartClientHeight).measuredHeight,
              kChartBottomGap);
}

TEST(MainLayout, BarsTileTheClientAreaWithoutOverlap) {
    LayoutMetrics metrics;
    struct Case {
        int width, height;
    };
    const Case cases[] = {{1224, 900}, {800, 600}, {300, 200}, {0, 0}};
    for (const Case& c : cases) {
        MainLayout layout = LayoutMainWindow(c.width, c.height, metrics);
        const Rect parts[] = {layout.toolBar,   layout.marketWatchBar, layout.navigatorBar,
                              layout.testerBar, layout.statusArea,     layout.mdiClient};
        long long area = 0;
        for (const Rect& r : parts) {
            EXPECT_GE(r.width(), 0);
            EXPECT_GE(r.height(), 0);
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, c.width);
            EXPECT_LE(r.bottom, c.height);
            area += 1LL * r.width() * r.height();
        }
        EXPECT_EQ(area, 1LL * c.width * c.height) << c.width << "x" << c.height;
    }
    MainLayout usual = LayoutMainWindow(1224, 900, metrics);
    EXPECT_EQ(usual.toolBar.height(), metrics.toolBarHeight);
    EXPECT_EQ(usual.mdiClient.left, metrics.sidePanelWidth);
}

TEST(CommandLine, OptionsAreReadAndMistakesRefused) {
    auto parsed = ParseCommandLine(
        {"--account",      "987654",  "--server",   "Live",         "--real",    "--symbols",
         "EURUSD,,USDJPY", "--chart", "USDJPY,M5",  "--chart",      "EURUSD,D1", "--scenario",
         "s.txt",          "--log",   "l.txt",      "--timeout-ms", "5000",      "--exit-when-done",
         "--tester",       "running", "--position", "10,20,800,600"});
    ASSERT_TRUE(std::holds_alternative<ProgramSettings>(parsed));
    auto settings = std::get<ProgramSettings>(parsed);
    EXPECT_EQ(settings.terminal.account, 987654);
    EXPECT_EQ(settings.terminal.server, "Live");
    EXPECT_FALSE(settings.terminal.demo);
    EXPECT_EQ(settings.terminal.symbols, (std::vector<std::string>{"EURUSD", "USDJPY"}));
    EXPECT_EQ(settings.terminal.charts, (std::vector<std::string>{"USDJPY,M5", "EURUSD,D1"}));
    EXPECT_EQ(settings.scenarioPath, "s.txt");
    EXPECT_EQ(settings.terminal.logPath, "l.txt");
    EXPECT_EQ(settings.timeoutMilliseconds, 5000);
    EXPECT_TRUE(settings.exitWhenDone);
    EXPECT_FALSE(settings.terminal.testerPaused);
    EXPECT_EQ(settings.terminal.width, 800);

    const std::vector<std::vector<std::string>> refused = {
        {"--account"},          {"--account", "0"},      {"--account", "12x"},
        {"--chart", "EURUSD"},  {"--tester", "stopped"}, {"--position", "1,2,3"},
        {"--symbols", ","},     {"--folder", ""},        {"--bogus"},
        {"--timeout-ms", "-1"},
    };
    for (const auto& arguments : refused) {
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(ParseCommandLine(arguments)))
            << arguments[0];
    }
}

}  // namespace
}  // namespace standin
