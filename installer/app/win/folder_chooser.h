// The shell's folder browser, for a copy that the list does not show.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "installer/app/installer_state.h"

namespace installer::app {

inline constexpr char kFolderChooserTitle[] =
    "Choose the MetaTrader folder (containing terminal.exe)";

// The chosen folder when it holds a valid copy (MetaTrader 5 rules for an
// [Info] MT5 package, MetaTrader 4 rules otherwise). Cancelling gives none
// silently; a choice without a file-system path or an invalid folder gives
// none after the "not MetaTrader" message, owned by `owner`.
std::optional<std::string> ChooseCopyFolder(const InstallerState& state, HWND owner);

}  // namespace installer::app
