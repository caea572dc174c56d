#include "installer/engine/settings_rules.h"

#include "installer/engine/ascii.h"

namespace installer::engine {

AfterInstallSteps DecideAfterInstallSteps(const SwitchReader& info, bool mt5SettingsHasKeys,
                                          bool justInstalled) {
    AfterInstallSteps steps;
    steps.newInstallationMarker = info("SetNewInstallationMarker") != 0;
    steps.chartSymbolFixup = info("DoChartSymbolFixup") != 0;
    steps.installationMarker = info("HideHelp") != 0 || (justInstalled && info("HideHelp2") != 0);
    steps.commonSettings = mt5SettingsHasKeys;
    return steps;
}

std::vector<ProfileWrite> CommonSettingsWrites(const SwitchReader& mt5Settings,
                                               std::wstring_view profileToOpenNext) {
    auto on = [&](std::string_view key) { return mt5Settings(key) == 1; };
    std::vector<ProfileWrite> writes;
    if (on("AllowDLLImport") || on("AllowDLLImports")) {
        writes.push_back({L"Experts", L"AllowDLLImport", L"1"});
    }
    if (on("ExpertsEnabled") || on("Enabled") || on("ExpertsEnable")) {
        writes.push_back({L"Experts", L"Enabled", L"1"});
    }
    if (on("EnableOnAccountChange")) writes.push_back({L"Experts", L"Account", L"0"});
    if (on("EnableOnProfileChange")) writes.push_back({L"Experts", L"Profile", L"0"});
    if (on("EnableOnChartChange")) writes.push_back({L"Experts", L"Chart", L"0"});
    if (!profileToOpenNext.empty()) {
        writes.push_back({L"Charts", L"ProfileLast", std::wstring(profileToOpenNext)});
    }
    return writes;
}

bool DllImportNoticeNeeded(int noExpertsIniWarning, int allowDllImport,
                           const std::vector<std::string>& installKeys) {
    if (noExpertsIniWarning == 1) return false;
    if (allowDllImport == 1) return true;
    for (const std::string& key : installKeys) {
        if (EqualsIgnoringAsciiCase(key, "experts.ini")) return true;
    }
    return false;
}

}  // namespace installer::engine
