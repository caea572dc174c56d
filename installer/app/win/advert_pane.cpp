#include "installer/app/win/advert_pane.h"

#include "installer/app/web_address.h"
#include "installer/app/win/installer_settings.h"
#include "installer/script/install_script.h"
#include "resources/tarnwick/app_resources.h"
#include "shared/win/browser_host.h"

namespace installer::app {

void ShowAdvertPane(HWND dialog, const InstallerState& state) {
    HWND pane = ::GetDlgItem(dialog, IDC_ADVERT_HOST);
    if (!pane) return;
    ::SetWindowTextW(pane, L"");
    const std::string host = SettingText(kAdvertHost);
    if (host.empty()) return;
    const auto address = AdvertPageAddress(std::wstring(host.begin(), host.end()),
                                           state.script.Read(script::keys::InfoId));
    if (!address) return;
    shared::win::HostWebBrowser(pane, *address);
}

}  // namespace installer::app
