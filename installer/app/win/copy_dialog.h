// The copy-selection dialog: lists the terminal copies found on the machine
// and lets the user choose any number of them, or add one by browsing.
#pragma once

#include "installer/app/installer_state.h"

namespace installer::app {

// Modal. 1 after Install, with the selected copies (in list order) as the
// state's chosen copies; 0 when the user closed the dialog, with none.
int ShowCopySelectionDialog(InstallerState& state);

// Window properties of the open dialog.
inline constexpr wchar_t kStateProperty[] = L"CallbackPointer";
inline constexpr wchar_t kIconProperty[] = L"Icon";

}  // namespace installer::app
