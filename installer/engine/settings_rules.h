// Which terminal settings an installation changes, decided from the script's
// switches alone; the Windows side only reads the switches and writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace installer::engine {

// Reads an integer key of one script section (default 0).
using SwitchReader = std::function<int(std::string_view key)>;

// The steps that follow the files, each in force on its own.
struct AfterInstallSteps {
    bool newInstallationMarker = false;
    bool chartSymbolFixup = false;
    bool installationMarker = false;
    bool commonSettings = false;
};

// info reads [Info]; the common settings apply when [MT5Settings] holds at
// least one key, whatever the keys say.
AfterInstallSteps DecideAfterInstallSteps(const SwitchReader& info, bool mt5SettingsHasKeys,
                                          bool justInstalled);

// One write into a MetaTrader 5 common settings file.
struct ProfileWrite {
    std::wstring section;
    std::wstring key;
    std::wstring value;
};

// The writes of [MT5Settings], in order: DLL imports, automated trading,
// account, profile and chart change, then the next profile when named.
// Every switch counts only when it is exactly 1.
std::vector<ProfileWrite> CommonSettingsWrites(const SwitchReader& mt5Settings,
                                               std::wstring_view profileToOpenNext);

// A package turns DLL imports on by asking for it in [MT5Settings] or by
// shipping its own top-level experts.ini; the user is told unless the
// script opts out.
bool DllImportNoticeNeeded(int noExpertsIniWarning, int allowDllImport,
                           const std::vector<std::string>& installKeys);

}  // namespace installer::engine
