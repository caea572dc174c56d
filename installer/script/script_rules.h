// The reading rules of the installer script that do not need the platform's
// profile reader: where the script lies, how a section's key list is cut and
// split, how integers and switches are read, and how localized texts resolve.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/script/script_keys.h"

namespace installer::script {

// The executable's full path with everything after its last backslash
// replaced by "install.ini".
std::string ScriptPathFor(std::string_view executablePath);

// Splits the profile reader's key list (names each ended by a zero
// character) into names, in order, duplicates kept.
std::vector<std::string> SplitKeyList(std::string_view list);

// The decimal number at the start of a value (blanks and one sign allowed
// before it), in 32-bit arithmetic with wrap-around; 0 without digits.
int ParseLeadingInteger(std::string_view value);

bool IsSwitchInForce(SwitchKind kind, int value);

// What the [Text] read gives for a missing key, and what a key may be set to
// in order to mean the same as a missing one (any case).
inline constexpr std::u16string_view kTextPlaceholder = u"Placeholder";

// The localized text for `key`: `scriptValue` is what the wide read of the
// key from [Text] gave (kTextPlaceholder when the key is missing).
std::u16string ResolveText(std::u16string_view scriptValue, std::string_view languageName,
                           std::string_view key, std::u16string_view englishDefault);

// Every "~" becomes a carriage return, which a message box shows as a line
// break.
std::u16string TildesToLineBreaks(std::u16string text);

}  // namespace installer::script
