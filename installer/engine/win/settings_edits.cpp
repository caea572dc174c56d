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

SwitchReader Switches(const script::InstallScript& script) {
    return [&script](const script::SwitchKey& key) { return script.Read(key); };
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

void WriteEndOfRunMarkers(const script::InstallScript& script,
                          const std::vector<std::string>& copies) {
    if (!script.Read(script::keys::InfoDisable)) return;
    for (const std::string& copy : copies) {
        if (copy.find('\\') != std::string::npos) WriteInstallationMarker(copy);
    }
}

void ApplyCommonSettings(const script::InstallScript& script, const std::wstring& copyPrefix,
                         const std::optional<std::wstring>& dataFolder) {
    std::wstring profile = NarrowToWide(script.Read(script::keys::SetProfile));
    std::vector<std::wstring> files;
    if (dataFolder) files.push_back(*dataFolder + L"config\\common.ini");
    files.push_back(copyPrefix + L"config\\common.ini");
    for (const ProfileWrite& write : CommonSettingsWrites(Switches(script), profile)) {
        for (const std::wstring& file : files) {
            ::WritePrivateProfileStringW(write.section.c_str(), write.key.c_str(),
                                         write.value.c_str(), file.c_str());
        }
    }
}

bool ConfirmDllImportNotice(const script::InstallScript& script, InstallObserver& observer) {
    bool needed = DllImportNoticeNeeded(Switches(script), script.Keys(script::sections::Install));
    return !needed || observer.ConfirmDllImports();
}

}  // namespace installer::engine
