// The run's steps on the package's web side and the MetaTrader 4 setup
// download, each one call of the main flow.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "installer/app/installer_state.h"

namespace installer::app {

// Terms and conditions in a web dialog; true when accepted or when the
// package has none.
bool AcceptTermsAndConditions(InstallerState& state);

enum class SetupOutcome {
    GoOn,   // with or without a setup run; after one, the state holds the new copy
    Abort,  // the run ends at once
};
// Obtains and runs the MetaTrader 4 setup program when the package asks for
// it. When it installed a copy, that copy is the state's only chosen copy
// and chosenBySetup is set.
SetupOutcome RunSetupStep(InstallerState& state);

// The broker choice on the store's page: the source key the page selected
// (possibly "skip!"), none when the user closed the dialog or it closed
// without a selection. Used by the setup step for the location "ask!".
std::optional<std::string> ChooseBroker(const InstallerState& state);

class CWBCustomizer;
// The script object of an open broker dialog: the page's window.external.
// None for any other window.
CWBCustomizer* BrokerPageObject(HWND dialog);

// The package's follow-up page in the user's default browser (shell_open.h).
void OpenFollowUpPage(const InstallerState& state);

enum class NotificationWait { Background, UntilDone };
// A web notification named by a [Messages] key, with the extra value p1
// when it is not empty.
void SendWebNotification(const InstallerState& state, const script::TextKey& messageKey,
                         std::string_view p1, NotificationWait wait);

}  // namespace installer::app
