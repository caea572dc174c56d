// The setup download and the web notifications are not built yet: a run
// downloads no setup program and sends nothing. These bodies give way to the
// real ones once those exist.
#include "installer/app/win/web_steps.h"

namespace installer::app {

SetupOutcome RunSetupStep(InstallerState&) {
    return SetupOutcome::GoOn;
}

void SendWebNotification(const InstallerState&, const script::TextKey&, std::string_view,
                         NotificationWait) {}

}  // namespace installer::app
