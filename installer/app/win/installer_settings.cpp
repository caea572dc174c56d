#include "installer/app/win/installer_settings.h"

#include "installer/app/win/app_module.h"

namespace installer::app {

std::wstring SettingsFilePath() {
    return AppFolder() + L"Tarnwick.settings.ini";
}

std::string SettingText(const InstallerSettingKey& key) {
    const std::wstring path = SettingsFilePath();
    wchar_t value[256];
    std::wstring section(key.section, key.section + std::char_traits<char>::length(key.section));
    std::wstring name(key.name, key.name + std::char_traits<char>::length(key.name));
    // A marker that no host can be tells a missing key from an empty one.
    const DWORD length = ::GetPrivateProfileStringW(section.c_str(), name.c_str(), L"\x01", value,
                                                    256, path.c_str());
    if (length == 1 && value[0] == L'\x01') return key.defaultValue;
    std::string narrow;
    for (DWORD i = 0; i < length; ++i) {
        // Host names are ASCII; anything else is not a host.
        if (value[i] > 0x7F) return key.defaultValue;
        narrow += static_cast<char>(value[i]);
    }
    return narrow;
}

}  // namespace installer::app
