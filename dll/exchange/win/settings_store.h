// Named texts that a page keeps across terminal restarts, one scrambled file
// each in the terminal's config folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halden::exchange {

// An empty value deletes the setting; an invalid name does nothing.
void StoreSetting(std::wstring_view name, std::wstring_view value);

// The stored text; empty when the name is invalid or the file is missing or
// unreadable.
std::wstring ReadSetting(std::wstring_view name);

// Deletes the settings files matching the prefix (wildcards allowed) that
// were last written at least ageSeconds ago. A prefix that could reach
// outside the config folder deletes nothing.
void CleanUpPreferences(std::wstring_view prefix, std::int32_t ageSeconds);

}  // namespace halden::exchange
