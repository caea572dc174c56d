// Terminal settings that an installation changes. None of these writes is
// checked: a copy without a "config" folder simply keeps its settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "installer/engine/install_observer.h"
#include "installer/script/install_script.h"

namespace installer::engine {

// Empties LastScanTime in the copy's config\terminal.ini (the key stays).
void WriteNewInstallationMarker(const std::string& copyFolder);

// Writes the folder's installation marker as LastScanHash into its
// config\terminal.ini.
void WriteInstallationMarker(const std::string& copyFolder);

// End of a run with [Info] InfoDisable: every chosen copy gets the marker,
// also those never reached after an earlier copy failed. Relative paths are
// passed over. Does nothing when the switch is off.
void WriteEndOfRunMarkers(const script::InstallScript& script,
                          const std::vector<std::string>& copies);

// [MT5Settings] into the data folder's config\common.ini and the copy's,
// each write to the data folder's file first.
void ApplyCommonSettings(const script::InstallScript& script, const std::wstring& copyPrefix,
                         const std::optional<std::wstring>& dataFolder);

// Before anything is installed from the copy-selection dialog: asks the
// observer to confirm that DLL imports will be allowed, when the package
// does that. False when it does not confirm.
bool ConfirmDllImportNotice(const script::InstallScript& script, InstallObserver& observer);

}  // namespace installer::engine
