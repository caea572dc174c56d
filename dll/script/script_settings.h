// Settings of the page object (Halden.settings.ini beside the DLL; README.md
// lists every key).
#pragma once

#include "shared/settings_text.h"

namespace halden::script {

// ProgIDs that page script may create through Callback. None unless the
// deployment lists them: any in-process class is an open door to the machine.
inline constexpr shared::SettingKey kCallbackProgIds{"Script", "CallbackProgIDs", ""};

// Address texts (partner sites) whose new windows stay in the page's browser.
inline constexpr shared::SettingKey kNewWindowExceptions{"Script", "NewWindowExceptions",
                                                         "partners.example.com"};

}  // namespace halden::script
