// Settings of the installer itself (not of a package): the hosts of the web
// services it talks to. They come from "Tarnwick.settings.ini" beside the
// installer (format: shared/settings_text.h) when that file names them,
// otherwise from the defaults here.
//   std::string host = installer::app::SettingText(installer::app::kAdvertHost);
#pragma once

#include <string>

#include "shared/settings_text.h"

namespace installer::app {

inline constexpr shared::SettingKey kAdvertHost{"Servers", "AdvertHost", "adverts.example.com"};
inline constexpr shared::SettingKey kStoreHost{"Servers", "StoreHost", "store.example.com"};

// ASCII text of at most 255 characters; the default when the file or the
// key is missing, or when the value is no host (not ASCII).
std::string SettingText(const shared::SettingKey& key);

std::wstring SettingsFilePath();

}  // namespace installer::app
