#include "installer/engine/settings_rules.h"

#include "shared/ascii_case.h"

namespace installer::engine {

namespace keys = script::keys;

AfterInstallSteps DecideAfterInstallSteps(const SwitchReader& script, bool mt5SettingsHasKeys,
                                          bool justInstalled) {
    AfterInstallSteps steps;
    steps.newInstallationMarker = script(keys::SetNewInstallationMarker);
    steps.chartSymbolFixup = script(keys::DoChartSymbolFixup);
    steps.installationMarker = script(keys::HideHelp) || (justInstalled && script(keys::HideHelp2));
    steps.commonSettings = mt5SettingsHasKeys;
    return steps;
}

std::vector<ProfileWrite> CommonSettingsWrites(const SwitchReader& script,
                                               std::wstring_view profileToOpenNext) {
    std::vector<ProfileWrite> writes;
    if (script(keys::AllowDllImport) || script(keys::AllowDLLImports)) {
        writes.push_back({L"Experts", L"AllowDLLImport", L"1"});
    }
    if (script(keys::ExpertsEnabled) || script(keys::Enabled) || script(keys::ExpertsEnable)) {
        writes.push_back({L"Experts", L"Enabled", L"1"});
    }
    if (script(keys::EnableOnAccountChange)) writes.push_back({L"Experts", L"Account", L"0"});
    if (script(keys::EnableOnProfileChange)) writes.push_back({L"Experts", L"Profile", L"0"});
    if (script(keys::EnableOnChartChange)) writes.push_back({L"Experts", L"Chart", L"0"});
    if (!profileToOpenNext.empty()) {
        writes.push_back({L"Charts", L"ProfileLast", std::wstring(profileToOpenNext)});
    }
    return writes;
}

bool DllImportNoticeNeeded(const SwitchReader& script,
                           const std::vector<std::string>& installKeys) {
    if (script(keys::NoExpertsIniWarning)) return false;
    if (script(keys::AllowDllImport)) return true;
    for (const std::string& key : installKeys) {
        if (shared::EqualsIgnoringAsciiCase(key, "experts.ini")) return true;
    }
    return false;
}

}  // namespace installer::engine
