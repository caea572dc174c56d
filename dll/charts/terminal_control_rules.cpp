#include "dll/charts/terminal_control_rules.h"

#include <algorithm>

#include "shared/ascii_case.h"
#include "shared/leading_integer.h"

namespace halden::charts {

std::optional<std::string> CustomizedTitle(std::string_view title, std::string_view find,
                                           std::string_view replacement) {
    if (find.empty()) return std::nullopt;
    const std::size_t at = title.find(find);
    if (at == std::string_view::npos) return std::nullopt;
    std::string changed;
    changed.reserve(title.size() - find.size() + replacement.size());
    changed.append(title.substr(0, at));
    changed.append(replacement);
    changed.append(title.substr(at + find.size()));
    return changed;
}

std::optional<int> TimeframeCommand(int minutes) {
    struct Entry {
        int minutes;
        int command;
    };
    static constexpr Entry kCommands[] = {
        {1, 33137},  {5, 33138},   {15, 33139},   {30, 33140},
        {60, 35400}, {240, 33136}, {1440, 33134}, {10080, 33141},
    };
    for (const Entry& entry : kCommands) {
        if (entry.minutes == minutes) return entry.command;
    }
    return std::nullopt;
}

int TemplatePosition(std::span<const std::u16string> fileNames, std::u16string_view templateName) {
    for (std::size_t i = 0; i < fileNames.size(); ++i) {
        std::u16string_view name = fileNames[i];
        const std::size_t dot = name.rfind(u'.');
        if (dot != std::u16string_view::npos) name = name.substr(0, dot);
        if (shared::EqualsIgnoringAsciiCase(name, templateName)) return static_cast<int>(i);
    }
    return -1;
}

bool IsStrategyTesterTitle(std::u16string_view frameTitle) {
    return frameTitle.find(u'(') != std::u16string_view::npos &&
           frameTitle.find(u')') != std::u16string_view::npos;
}

bool IsTesterPausedText(std::u16string_view buttonText) {
    return buttonText.find(u'>') != std::u16string_view::npos;
}

bool TesterNeedsToggle(TesterGoal goal, bool paused) {
    return paused != (goal == TesterGoal::kPaused);
}

std::optional<std::uintptr_t> NewWindowBetween(std::span<const std::uintptr_t> before,
                                               std::span<const std::uintptr_t> after) {
    if (after.size() <= before.size()) return std::nullopt;
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        if (std::find(before.begin(), before.end(), *it) == before.end()) return *it;
    }
    return std::nullopt;
}

bool MatchesProgram(const ProgramQuery& query, const ProgramMarks& marks) {
    if (!query.name.empty() && shared::EqualsIgnoringAsciiCase(marks.name, query.name)) {
        return true;
    }
    if (query.id != 0 && !marks.advertiserId.empty() &&
        shared::LeadingInteger<char16_t>(marks.advertiserId, shared::IntegerOverflow::kSaturate,
                                         shared::LeadingBlanks::kAnyCBlank) == query.id) {
        return true;
    }
    return !query.instance.empty() &&
           shared::EqualsIgnoringAsciiCase(marks.instance, query.instance);
}

bool AsksForAnything(const ProgramQuery& query) {
    return !query.name.empty() || query.id != 0 || !query.instance.empty();
}

bool IsSameSymbol(std::string_view itemUtf8, std::string_view symbolUtf8) {
    return shared::EqualsIgnoringAsciiCase(itemUtf8, symbolUtf8);
}

}  // namespace halden::charts
