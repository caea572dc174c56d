// The web side is not built yet: a run shows no terms, downloads no setup
// program, opens no page and sends nothing. These bodies give way to the
// real ones once those exist.
#include "installer/app/win/web_steps.h"

namespace installer::app {

bool AcceptTermsAndConditions(InstallerState&) {
    return true;
}

SetupOutcome RunSetupStep(InstallerState&) {
    return SetupOutcome::GoOn;
}

void OpenFollowUpPage(const InstallerState&) {}

void SendWebNotification(const InstallerState&, const script::TextKey&, std::string_view,
                         NotificationWait) {}

}  // namespace installer::app
