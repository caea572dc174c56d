#include "shared/settings_text.h"

#include "shared/ascii_case.h"

namespace shared {
namespace {

std::string_view Trim(std::string_view text) {
    const std::string_view blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string SlotName(std::string_view section, std::string_view key) {
    return AsciiLowered(section) + '\n' + AsciiLowered(key);
}

}  // namespace

SettingsText::SettingsText(std::string_view fileText) {
    if (fileText.starts_with("\xEF\xBB\xBF")) fileText.remove_prefix(3);
    std::string section;
    while (!fileText.empty()) {
        std::size_t end = fileText.find('\n');
        std::string_view line = Trim(fileText.substr(0, end));
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);

        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            // A broken section header must not file its keys under the
            // previous section.
            section = close == std::string_view::npos
                          ? std::string("\n")
                          : std::string(Trim(line.substr(1, close - 1)));
            continue;
        }
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, equals));
        if (key.empty()) continue;
        values_[SlotName(section, key)] = std::string(Trim(line.substr(equals + 1)));
    }
}

std::string SettingsText::Value(const SettingKey& key) const {
    auto found = values_.find(SlotName(key.section, key.name));
    return found != values_.end() ? found->second : std::string(key.fallback);
}

std::vector<std::string> SettingsText::List(const SettingKey& key) const {
    return SplitSettingList(Value(key));
}

std::vector<std::string> SplitSettingList(std::string_view text) {
    std::vector<std::string> entries;
    while (true) {
        std::size_t end = text.find(';');
        std::string_view entry = Trim(text.substr(0, end));
        if (!entry.empty()) entries.emplace_back(entry);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return entries;
}

}  // namespace shared
