// Which terminal settings an installation changes, decided from the script's
// switches alone; the Windows side only reads the switches and writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/script/script_keys.h"

namespace installer::engine {

// Whether a switch of the script is in force.
using SwitchReader = std::function<bool(const script::SwitchKey& key)>;

// The steps that follow the files, each in force on its own.
struct AfterInstallSteps {
    bool newInstallationMarker = false;
    bool chartSymbolFixup = false;
    bool installationMarker = false;
    bool commonSettings = false;
};

// The common settings apply when [MT5Settings] holds at least one key,
// whatever the keys say.
AfterInstallSteps DecideAfterInstallSteps(const SwitchReader& script, bool mt5SettingsHasKeys,
                                          bool justInstalled);

// One write into a MetaTrader 5 common settings file.
struct ProfileWrite {
    std::wstring section;
    std::wstring key;
    std::wstring value;
};

// The writes of [MT5Settings], in order: DLL imports, automated trading,
// account, profile and chart change, then the next profile when named.
// Every switch counts only when it is exactly 1 (so the keys say).
std::vector<ProfileWrite> CommonSettingsWrites(const SwitchReader& script,
                                               std::wstring_view profileToOpenNext);

// A package turns DLL imports on by asking for it in [MT5Settings] or by
// shipping its own top-level experts.ini; the user is told unless the
// script opts out.
bool DllImportNoticeNeeded(const SwitchReader& script, const std::vector<std::string>& installKeys);

}  // namespace installer::engine
