// Halden's settings as the running DLL sees them: the file "Halden.settings.ini"
// beside the DLL, read once on first use, over the compiled defaults.
// Declare a key where it is used:
//   inline constexpr shared::SettingKey kAgentName{"Servers", "AgentName", "Halden"};
//   std::wstring agent = halden::SettingText(kAgentName);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/settings_text.h"

namespace halden {

std::wstring SettingText(const shared::SettingKey& key);
std::vector<std::wstring> SettingList(const shared::SettingKey& key);

// Full path of the settings file; it need not exist.
std::wstring SettingsFilePath();

// Replaces what was read from the file, for the rest of the process (used by
// tests that link the DLL's sources).
void UseSettingsText(std::string_view fileText);

}  // namespace halden
