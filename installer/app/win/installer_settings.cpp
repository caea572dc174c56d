#include "installer/app/win/installer_settings.h"

#include "installer/app/win/app_module.h"
#include "shared/win/settings_file.h"

namespace installer::app {
namespace {

constexpr std::size_t kMaxValueLength = 255;

}  // namespace

std::wstring SettingsFilePath() {
    return AppFolder() + L"Tarnwick.settings.ini";
}

std::string SettingText(const shared::SettingKey& key) {
    std::string value = shared::win::ReadSettingsFile(SettingsFilePath()).Value(key);
    if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
    for (char c : value) {
        // Host names are ASCII; anything else is not a host.
        if (static_cast<unsigned char>(c) > 0x7F) return std::string(key.fallback);
    }
    return value;
}

}  // namespace installer::app
