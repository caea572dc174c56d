// The web notification (web_steps.h: SendWebNotification) with the port the
// request goes to replaceable: the notification's port follows its scheme
// whatever the URL says, so tests point it at their stub's port here.
#pragma once

#include <string_view>

#include "installer/app/win/web_steps.h"

namespace installer::app {

// portOverride 0 keeps the scheme's port (443 or 80).
void SendWebNotificationOnPort(const InstallerState& state, const script::TextKey& messageKey,
                               std::string_view p1, NotificationWait wait, int portOverride);

}  // namespace installer::app
