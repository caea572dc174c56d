#include "installer/app/win/advert_pane.h"

#include "resources/tarnwick/app_resources.h"

namespace installer::app {

// The page itself needs the browser-hosting layer; until then the pane only
// stays empty.
void ShowAdvertPane(HWND dialog, const InstallerState&) {
    if (HWND pane = ::GetDlgItem(dialog, IDC_ADVERT_HOST)) ::SetWindowTextW(pane, L"");
}

}  // namespace installer::app
