#include "installer/engine/win/settings_edits.h"

#include <windows.h>

#include "installer/engine/settings_rules.h"
#include "installer/engine/win/copy_paths.h"
#include "installer/script/install_script.h"
#include "shared/path_hash.h"

namespace installer::engine {
namespace {

std::string TerminalSettingsFile(const std::string& copyFolder) {
    std::string file = copyFolder;
    if (file.empty() || file.back() != '\\') file += '\\';
    return file + "config\\terminal.ini";
}

}  // namespace

void WriteNewInstallationMarker(const std::string& copyFolder) {
    // An empty value, not a null one: the terminal must find the key empty.
    ::WritePrivateProfileStringA("Settings", "LastScanTime", "",
                                 TerminalSettingsFile(copyFolder).c_str());
}

void WriteInstallationMarker(const std::string& copyFolder) {
    ::WritePrivateProfileStringA("Settings", "LastScanHash",
                                 shared::InstallationMarkerText(copyFolder).c_str(),
                                 TerminalSettingsFile(copyFolder).c_str());
}

void WriteEndOfRunMarkers(const std::string& scriptPath, const std::vector<std::string>& copies) {
    if (!script::Read(scriptPath, script::keys::InfoDisable)) return;
    for (const std::string& copy : copies) {
        if (copy.find('\\') != std::string::npos) WriteInstallationMarker(copy);
    }
}

void ApplyCommonSettings(const std::string& scriptPath, const std::wstring& copyPrefix,
                         const std::optional<std::wstring>& dataFolder) {
    SwitchReader mt5Settings = [&](std::string_view key) {
        return script::ReadInteger(scriptPath, script::sections::MT5Settings, key, 0);
    };
    std::wstring profile = NarrowToWide(script::Read(scriptPath, script::keys::SetProfile));
    std::vector<std::wstring> files;
    if (dataFolder) files.push_back(*dataFolder + L"config\\common.ini");
    files.push_back(copyPrefix + L"config\\common.ini");
    for (const ProfileWrite& write : CommonSettingsWrites(mt5Settings, profile)) {
        for (const std::wstring& file : files) {
            ::WritePrivateProfileStringW(write.section.c_str(), write.key.c_str(),
                                         write.value.c_str(), file.c_str());
        }
    }
}

bool ConfirmDllImportNotice(const std::string& scriptPath, InstallObserver& observer) {
    bool needed =
        DllImportNoticeNeeded(script::ReadInteger(scriptPath, "Settings", "NoExpertsIniWarning", 0),
                              script::ReadInteger(scriptPath, "MT5Settings", "AllowDllImport", 0),
                              script::ListKeys(scriptPath, script::sections::Install));
    return !needed || observer.ConfirmDllImports();
}

}  // namespace installer::engine
