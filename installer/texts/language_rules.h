// How the language name of the installer's texts follows from the facts the
// platform gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace installer::texts {

// The language name for a Windows user-interface language id, by its primary
// language (the low 10 bits); every Chinese variant gives the Simplified
// texts, since the Traditional ones are chosen only by MetaTrader 4's own
// setting. "English" for anything else.
std::string_view LanguageForUiLanguage(std::uint16_t languageId);

// Characters of MetaTrader 4's "Language" setting that are used.
inline constexpr std::size_t kLanguageSettingLimit = 98;

// The setting's stored bytes taken as text whatever the value's type: up to
// the first zero byte and at most kLanguageSettingLimit characters, so a
// value stored without a terminator cannot run on.
std::string LanguageFromSetting(std::string_view storedBytes);

}  // namespace installer::texts
