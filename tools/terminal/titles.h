// Window titles of the terminal and the names of chart periods. A chart frame
// is titled "<symbol>,<period>" (for example "EURUSD,H1"); the main window
// starts with the account number and a colon, the way brokers' terminals do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// Minutes of one bar, as the timeframe commands name them.
struct Period {
    int minutes;
    const char* name;
};

const std::vector<Period>& KnownPeriods();                  // M1 ... MN1, shortest first
std::optional<Period> PeriodByName(std::string_view name);  // letter case ignored
std::optional<Period> PeriodByMinutes(int minutes);

// WM_COMMAND ids that switch the active chart's timeframe.
std::optional<Period> PeriodOfTimeframeCommand(int commandId);
std::optional<int> TimeframeCommandOf(int minutes);

struct ChartName {
    std::string symbol;
    std::string period;  // canonical name, "H1"
    bool operator==(const ChartName&) const = default;
};

std::string ChartTitle(const ChartName& chart);
// "EURUSD,H1" -> {EURUSD, H1}; a missing or unknown period, an empty symbol
// or more than one comma give nothing.
std::optional<ChartName> ParseChartTitle(std::string_view title);

struct MainTitleFacts {
    long long account = 0;
    std::string server;
    bool demo = true;
    std::string activeChart;  // title of the active chart frame; empty when none
};

// "123456: Demo-Server - Demo Account - [EURUSD,H1]"
std::string MainWindowTitle(const MainTitleFacts& facts);

// What typing into a chart's quick-navigation box and pressing Enter asks
// for: a symbol, a period, or both ("GBPUSD", "H4", "GBPUSD,H4").
struct QuickNavigation {
    std::optional<std::string> symbol;  // spelled as the known symbol is
    std::optional<std::string> period;
};
std::optional<QuickNavigation> ParseQuickNavigation(std::string_view typed,
                                                    const std::vector<std::string>& symbols);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace standin
