// The web pages are not built yet: a run shows no terms, offers no broker
// choice and opens no follow-up page. These bodies give way to the real ones
// once those exist.
#include "installer/app/win/web_steps.h"

namespace installer::app {

bool AcceptTermsAndConditions(InstallerState&) {
    return true;
}

std::optional<std::string> ChooseBroker(const InstallerState&) {
    return std::nullopt;
}

void OpenFollowUpPage(const InstallerState&) {}

}  // namespace installer::app
