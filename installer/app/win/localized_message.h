// Texts of a run in the user's language, and the message boxes that show
// them. A localized message is shown only when both its text and its
// caption are non-empty, so a package silences one with an empty [Text]
// entry.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "installer/app/installer_state.h"

namespace installer::app {

// LookupText with the run's script and language.
std::wstring StateText(const InstallerState& state, std::string_view key,
                       std::wstring_view englishDefault);

struct LocalizedText {
    std::string_view key;
    std::wstring_view englishDefault;
};

// The message box's answer, or 0 when it was not shown.
int ShowLocalizedMessage(HWND owner, const InstallerState& state, LocalizedText text,
                         LocalizedText caption, UINT flags);

// [Info] Caption as wide text: the dialogs' and the progress window's title.
std::wstring PackageCaption(const InstallerState& state);

}  // namespace installer::app
