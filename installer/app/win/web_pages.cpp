// The package's web pages: the terms and conditions and the store's broker
// choice in dialogs with a hosted browser, and the follow-up page in the
// user's default browser.
#include <windows.h>

#include <optional>
#include <string>

#include "installer/app/package_query.h"
#include "installer/app/web_address.h"
#include "installer/app/win/app_module.h"
#include "installer/app/win/installer_settings.h"
#include "installer/app/win/localized_message.h"
#include "installer/app/win/script_object.h"
#include "installer/app/win/shell_open.h"
#include "installer/app/win/web_steps.h"
#include "resources/tarnwick/app_resources.h"
#include "shared/procedure_guard.h"
#include "shared/win/browser_host.h"
#include "shared/win/host_dialog.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"

namespace installer::app {
namespace {

constexpr UINT kWebDialogMessageFlags = MB_OK | MB_SYSTEMMODAL | MB_ICONWARNING;
constexpr LocalizedText kErrCaption{"ErrCaption", L"Installer error"};
constexpr LocalizedText kCannotHost{"Err1", L"Unable to display the terms and conditions"};
constexpr LocalizedText kCannotLoad{"Err1", L"Unable to load the terms and conditions"};
constexpr LocalizedText kNoPageArea{"Err2", L"Unable to load the terms and conditions"};
constexpr wchar_t kInfoBlockProperty[] = L"InfoBlock";

void ShowWebDialogError(HWND dialog, const InstallerState& state, LocalizedText text) {
    ShowLocalizedMessage(dialog, state, text, kErrCaption, kWebDialogMessageFlags);
}

// The page area gets scroll bars for pages larger than itself; none when
// the template has no page area.
HWND PreparePageArea(HWND dialog) {
    HWND area = ::GetDlgItem(dialog, IDC_PAGE_AREA);
    if (area) {
        const LONG_PTR style = ::GetWindowLongPtrW(area, GWL_STYLE);
        ::SetWindowLongPtrW(area, GWL_STYLE, style | WS_HSCROLL | WS_VSCROLL);
    }
    return area;
}

bool HostingReady() {
    return shared::win::RegisterControlHostClass(AppModule());
}

// --- Terms and conditions

struct TermsDialog {
    const InstallerState& state;
    std::wstring url;
};

void OpenTermsPage(HWND dialog, const TermsDialog& terms) {
    HWND area = PreparePageArea(dialog);
    if (!HostingReady()) {
        ShowWebDialogError(dialog, terms.state, kCannotHost);
        return;
    }
    if (!area) {
        ShowWebDialogError(dialog, terms.state, kNoPageArea);
        return;
    }
    // The terms page is shown as it is: it gets no script object.
    shared::win::HostWebBrowser(area, terms.url);
}

INT_PTR CALLBACK TermsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure(FALSE, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                OpenTermsPage(dialog, *reinterpret_cast<const TermsDialog*>(lParam));
                return TRUE;
            case WM_COMMAND:
                if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                    ::EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
                    return TRUE;
                }
                return FALSE;
            default:
                return FALSE;
        }
    });
}

// A value without "://" names a file beside the installer.
std::wstring TermsAddress(const std::string& agreementUrl) {
    const std::wstring address =
        shared::win::NarrowToWide(agreementUrl, shared::win::CodePage::kSystem);
    if (agreementUrl.find("://") != std::string::npos) return address;
    return AppFolder() + address;
}

// --- Broker choice

struct BrokerBlock {
    const InstallerState& state;
    std::string url;
    std::optional<std::string> result;  // the page's selection
    shared::win::ComPtr<CWBCustomizer> object;
};

BrokerBlock* BlockOf(HWND dialog) {
    return static_cast<BrokerBlock*>(::GetPropW(dialog, kInfoBlockProperty));
}

// Hosts the page with the installer's script object as its window.external;
// false when any part of that failed.
bool HostBrokerPage(HWND dialog, HWND area, BrokerBlock& block) {
    if (!::SetPropW(dialog, kInfoBlockProperty, &block)) return false;
    if (FAILED(shared::win::HostWebBrowser(
            area, shared::win::NarrowToWide(block.url, shared::win::CodePage::kSystem)))) {
        return false;
    }
    shared::win::ComPtr<IWebBrowser2> browser = shared::win::GetHostedBrowser(area);
    if (!browser) return false;
    // A script error on the store's page must not stop the user with a
    // dialog of the browser's.
    if (FAILED(browser->put_Silent(VARIANT_TRUE))) return false;
    block.object = CWBCustomizer::Create();
    if (!block.object) return false;
    block.object->SetOwnerDialog(dialog);
    return SUCCEEDED(block.object->AttachBrowser(browser.get()));
}

void OpenBrokerPage(HWND dialog, BrokerBlock& block) {
    HWND area = PreparePageArea(dialog);
    if (!HostingReady()) {
        ShowWebDialogError(dialog, block.state, kCannotHost);
        return;
    }
    if (!area) {
        ShowWebDialogError(dialog, block.state, kCannotLoad);
        return;
    }
    bool hosted = false;
    try {
        hosted = HostBrokerPage(dialog, area, block);
    } catch (...) {
    }
    if (!hosted) ShowWebDialogError(dialog, block.state, kCannotLoad);
}

INT_PTR CALLBACK BrokerProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure(FALSE, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                OpenBrokerPage(dialog, *reinterpret_cast<BrokerBlock*>(lParam));
                return TRUE;
            case kSelectionMessage:
                if (wParam != kSelectionCode) return FALSE;
                if (BrokerBlock* block = BlockOf(dialog)) {
                    const char* key = reinterpret_cast<const char*>(lParam);
                    block->result = std::string(key ? key : "");
                }
                ::EndDialog(dialog, 1);
                return TRUE;
            case WM_COMMAND:
                // Enter ends the choice without a selection; Escape and the
                // close box end it as cancelled.
                if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                    ::EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
                    return TRUE;
                }
                return FALSE;
            case WM_DESTROY:
                if (BrokerBlock* block = BlockOf(dialog)) {
                    // The browser may outlive the dialog by a moment; the
                    // object must not send to a window that is gone.
                    if (block->object) {
                        block->object->AttachBrowser(nullptr);
                        block->object->SetOwnerDialog(nullptr);
                    }
                    ::RemovePropW(dialog, kInfoBlockProperty);
                }
                return FALSE;
            default:
                return FALSE;
        }
    });
}

}  // namespace

bool AcceptTermsAndConditions(InstallerState& state) {
    const std::string agreementUrl = state.script.Read(script::keys::AgreementUrl);
    if (agreementUrl.empty()) return true;
    const TermsDialog terms{state, TermsAddress(agreementUrl)};
    const INT_PTR result = shared::win::RunHostDialog(
        AppModule(), IDD_TERMS_DIALOG, nullptr, TermsProcedure, reinterpret_cast<LPARAM>(&terms));
    // A dialog that cannot be shown stops no one.
    return result != 0;
}

std::optional<std::string> ChooseBroker(const InstallerState& state) {
    BrokerBlock block{
        state,
        BrokerPageAddress(SettingText(kStoreHost), state.script.Read(script::keys::PackageId),
                          state.script.Read(script::keys::DownloadId),
                          shared::win::ReadComputerId()),
        std::nullopt,
        {}};
    const INT_PTR result = shared::win::RunHostDialog(
        AppModule(), IDD_BROKER_DIALOG, nullptr, BrokerProcedure, reinterpret_cast<LPARAM>(&block));
    if (result == 0) return std::nullopt;
    return block.result;
}

CWBCustomizer* BrokerPageObject(HWND dialog) {
    BrokerBlock* block = BlockOf(dialog);
    return block ? block->object.get() : nullptr;
}

void OpenFollowUpPage(const InstallerState& state) {
    const std::string page = state.script.Read(script::keys::WebPage3);
    if (page.empty()) return;
    const std::string url = AppendPackageQuery(page, state.script.Read(script::keys::PackageId),
                                               shared::win::ReadComputerId(),
                                               state.script.Read(script::keys::DownloadId));
    OpenWithShell(shared::win::NarrowToWide(url, shared::win::CodePage::kSystem));
}

}  // namespace installer::app
