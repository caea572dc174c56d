#include "tools/terminal/titles.h"

#include <cctype>

#include "shared/ascii_case.h"

namespace standin {
namespace {

struct TimeframeCommand {
    int minutes;
    int commandId;
};

constexpr TimeframeCommand kTimeframeCommands[] = {
    {1, 33137},  {5, 33138},   {15, 33139},   {30, 33140},
    {60, 35400}, {240, 33136}, {1440, 33134}, {10080, 33141},
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return shared::EqualsIgnoringAsciiCase(a, b);
}

const std::vector<Period>& KnownPeriods() {
    static const std::vector<Period> periods = {
        {1, "M1"},   {5, "M5"},    {15, "M15"},   {30, "M30"},    {60, "H1"},
        {240, "H4"}, {1440, "D1"}, {10080, "W1"}, {43200, "MN1"},
    };
    return periods;
}

std::optional<Period> PeriodByName(std::string_view name) {
    for (const Period& period : KnownPeriods()) {
        if (EqualsIgnoringCase(name, period.name)) return period;
    }
    return std::nullopt;
}

std::optional<Period> PeriodByMinutes(int minutes) {
    for (const Period& period : KnownPeriods()) {
        if (period.minutes == minutes) return period;
    }
    return std::nullopt;
}

std::optional<Period> PeriodOfTimeframeCommand(int commandId) {
    for (const TimeframeCommand& command : kTimeframeCommands) {
        if (command.commandId == commandId) return PeriodByMinutes(command.minutes);
    }
    return std::nullopt;
}

std::optional<int> TimeframeCommandOf(int minutes) {
    for (const TimeframeCommand& command : kTimeframeCommands) {
        if (command.minutes == minutes) return command.commandId;
    }
    return std::nullopt;
}

std::string ChartTitle(const ChartName& chart) {
    return chart.symbol + "," + chart.period;
}

std::optional<ChartName> ParseChartTitle(std::string_view title) {
    std::size_t comma = title.find(',');
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    std::string_view periodText = title.substr(comma + 1);
    if (periodText.find(',') != std::string_view::npos) return std::nullopt;
    auto period = PeriodByName(periodText);
    if (!period) return std::nullopt;
    return ChartName{std::string(title.substr(0, comma)), period->name};
}

std::string MainWindowTitle(const MainTitleFacts& facts) {
    std::string title = std::to_string(facts.account) + ": " + facts.server + " - " +
                        (facts.demo ? "Demo Account" : "Real Account");
    if (!facts.activeChart.empty()) title += " - [" + facts.activeChart + "]";
    return title;
}

std::optional<QuickNavigation> ParseQuickNavigation(std::string_view typed,
                                                    const std::vector<std::string>& symbols) {
    typed = Trim(typed);
    if (typed.empty()) return std::nullopt;
    auto knownSymbol = [&](std::string_view text) -> std::optional<std::string> {
        text = Trim(text);
        for (const std::string& symbol : symbols) {
            if (EqualsIgnoringCase(text, symbol)) return symbol;
        }
        return std::nullopt;
    };
    QuickNavigation result;
    std::size_t comma = typed.find(',');
    if (comma == std::string_view::npos) {
        if (auto symbol = knownSymbol(typed)) {
            result.symbol = symbol;
        } else if (auto period = PeriodByName(typed)) {
            result.period = period->name;
        } else {
            return std::nullopt;
        }
        return result;
    }
    auto symbol = knownSymbol(typed.substr(0, comma));
    auto period = PeriodByName(Trim(typed.substr(comma + 1)));
    if (!symbol || !period) return std::nullopt;
    result.symbol = symbol;
    result.period = period->name;
    return result;
}

}  // namespace standin
