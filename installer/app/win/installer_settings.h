// Settings of the installer itself (not of a package): the hosts of the web
// services it talks to. They come from "Tarnwick.settings.ini" beside the
// installer when that file names them, otherwise from the defaults here.
//   std::string host = installer::app::SettingText(installer::app::kAdvertHost);
#pragma once

#include <string>

namespace installer::app {

struct InstallerSettingKey {
    const char* section;
    const char* name;
    const char* defaultValue;
};

inline constexpr InstallerSettingKey kAdvertHost{"Servers", "AdvertHost", "adverts.example.com"};
inline constexpr InstallerSettingKey kStoreHost{"Servers", "StoreHost", "store.example.com"};

// Narrow text of at most 255 characters; the default when the file or the
// key is missing.
std::string SettingText(const InstallerSettingKey& key);

std::wstring SettingsFilePath();

}  // namespace installer::app
