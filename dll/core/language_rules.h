// Where a terminal keeps its interface language, by its kind.
#pragma once

#include <optional>
#include <string_view>

namespace halden {

inline constexpr std::string_view kLanguageOverrideProperty = "GlobalSetting_Language";

inline constexpr std::string_view kMetaTrader4SettingsKey =
    "SOFTWARE\\MetaQuotes Software\\MetaTrader 4\\Settings";
inline constexpr std::string_view kMetaTrader5SettingsKey =
    "SOFTWARE\\MetaQuotes Software\\MetaTrader 5\\Settings";

// The current-user key holding "Language" for a terminal whose root window
// has this class name; an unreadable class counts as MetaTrader 4, the kind
// that loads this library.
std::string_view LanguageSettingsKeyForRootClass(std::optional<std::u16string_view> className);

}  // namespace halden
