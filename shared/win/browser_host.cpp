#include "shared/win/browser_host.h"

#include <commctrl.h>

#include <string>

#include "shared/control_name.h"
#include "shared/win/code_module.h"
#include "shared/procedure_guard.h"
#include "shared/win/control_site.h"

namespace shared::win {
namespace {

constexpr UINT_PTR kSubclassId = 0x486F7374;  // one host per window

LRESULT CALLBACK HostSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR data);

// Posted to a host to start the navigation its creation asked for.
UINT PendingNavigationMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"ControlHostPendingNavigation");
    return message;
}

ControlSite* SiteOf(HWND window) {
    DWORD_PTR data = 0;
    if (!window || !::GetWindowSubclass(window, HostSubclassProc, kSubclassId, &data)) {
        return nullptr;
    }
    return reinterpret_cast<ControlSite*>(data);
}

// The subclass holds the window's reference to its site.
ControlSite* EnsureSite(HWND window) {
    if (ControlSite* site = SiteOf(window)) return site;
    if (!::IsWindow(window)) return nullptr;
    ComPtr<ControlSite> site = ControlSite::Create(window);
    if (!::SetWindowSubclass(window, HostSubclassProc, kSubclassId,
                             reinterpret_cast<DWORD_PTR>(site.get()))) {
        return nullptr;
    }
    return site.Detach();
}

void RemoveSite(HWND window, ControlSite* site) {
    ComPtr<ControlSite> owned = ComPtr<ControlSite>::Attach(site);
    ::RemoveWindowSubclass(window, HostSubclassProc, kSubclassId);
    owned->Detach();
}

LRESULT CALLBACK HostSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR data) {
    auto* site = reinterpret_cast<ControlSite*>(data);
    auto passOn = [&] { return ::DefSubclassProc(window, message, wParam, lParam); };
    return GuardProcedure(passOn, [&]() -> LRESULT {
        if (message == PendingNavigationMessage() && message != 0) {
            ComPtr<ControlSite> keep(site);
            site->RunPendingNavigation();
            return 0;
        }
        switch (message) {
            case WM_SIZE:
                site->FitToWindow();
                break;
            case WM_SETFOCUS:
                site->FocusControl();
                break;
            case WM_DESTROY:
                // The control's own windows still exist here, so it closes
                // them itself before the system destroys them as our children.
                RemoveSite(window, site);
                break;
            default:
                break;
        }
        return passOn();
    });
}

std::u16string_view AsUtf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

HRESULT CreateInSite(HWND window, REFCLSID classId, const std::wstring* address) {
    ControlSite* site = EnsureSite(window);
    if (!site) return E_INVALIDARG;
    ComPtr<ControlSite> keep(site);
    site->CloseControl();
    HRESULT result = site->CreateControl(classId);
    if (FAILED(result) || !address) return result;
    // The navigation starts from the thread's message loop, after the
    // caller has had the chance to connect to the browser's events: a
    // browser may otherwise finish a first navigation before its creator
    // hears of it.
    site->SetPendingNavigation(*address);
    if (!::PostMessageW(window, PendingNavigationMessage(), 0, 0)) {
        return site->RunPendingNavigation();
    }
    return S_OK;
}

LRESULT CALLBACK HostClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        return GuardProcedure(LRESULT{0}, [&]() -> LRESULT {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            const wchar_t* text = create->lpszName;
            // Templates may give a resource ordinal (0xFFFF, id) as text.
            if (text && text[0] != 0xFFFF) HostControl(window, text);
            // A control that cannot be created leaves an empty host, as a
            // page area without a page; the window itself still opens.
            if (!SiteOf(window)) EnsureSite(window);
            return 0;
        });
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HINSTANCE HostModule() {
    return CodeModule();
}

bool RegisterControlHostClass(HINSTANCE module) {
    if (!module) module = HostModule();
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (::GetClassInfoExW(module, kControlHostClass, &existing)) {
        return existing.lpfnWndProc == &HostClassProc;
    }
    WNDCLASSEXW hostClass{};
    hostClass.cbSize = sizeof(hostClass);
    hostClass.lpfnWndProc = &HostClassProc;
    hostClass.hInstance = module;
    hostClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    hostClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    hostClass.lpszClassName = kControlHostClass;
    return ::RegisterClassExW(&hostClass) != 0;
}

HRESULT HostControl(HWND window, std::wstring_view name) {
    const std::wstring text(name);
    switch (ClassifyControlName(AsUtf16(name))) {
        case ControlNameKind::Empty:
            return EnsureSite(window) ? S_FALSE : E_INVALIDARG;
        case ControlNameKind::ClassId: {
            CLSID classId{};
            HRESULT result = ::CLSIDFromString(text.c_str(), &classId);
            if (FAILED(result)) return result;
            return CreateInSite(window, classId, nullptr);
        }
        case ControlNameKind::ProgId: {
            CLSID classId{};
            if (SUCCEEDED(::CLSIDFromProgID(text.c_str(), &classId))) {
                return CreateInSite(window, classId, nullptr);
            }
            // A bare host name ("localhost") is ProgID-shaped too.
            return HostWebBrowser(window, name);
        }
        case ControlNameKind::Address:
            return HostWebBrowser(window, name);
    }
    return E_UNEXPECTED;
}

HRESULT HostWebBrowser(HWND window, std::wstring_view address) {
    const std::wstring text(address);
    return CreateInSite(window, CLSID_WebBrowser, &text);
}

ComPtr<IUnknown> GetHostedControl(HWND host) {
    ControlSite* site = SiteOf(host);
    return site ? site->control() : nullptr;
}

ComPtr<IWebBrowser2> GetHostedBrowser(HWND host) {
    ComPtr<IWebBrowser2> browser;
    GetHostedControl(host).As(browser, IID_IWebBrowser2);
    return browser;
}

HRESULT SetHostExternal(HWND host, IDispatch* external) {
    ControlSite* site = SiteOf(host);
    if (!site) return E_INVALIDARG;
    site->docHost().SetExternal(external);
    return S_OK;
}

HRESULT SetHostUIHandler(HWND host, IDocHostUIHandler* handler) {
    ControlSite* site = SiteOf(host);
    if (!site) return E_INVALIDARG;
    site->docHost().SetHandler(handler);
    return S_OK;
}

HRESULT NavigateHostedBrowser(HWND host, std::wstring_view address) {
    ControlSite* site = SiteOf(host);
    if (!site) return E_INVALIDARG;
    ComPtr<ControlSite> keep(site);
    return site->Navigate(address);
}

bool TranslateHostedAccelerator(MSG& message) {
    HWND window = message.hwnd;
    while (window) {
        if (ControlSite* site = SiteOf(window)) {
            ComPtr<ControlSite> keep(site);
            return site->TranslateAccelerator(message);
        }
        const bool child = (::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0;
        window = child ? ::GetParent(window) : nullptr;
    }
    return false;
}

}  // namespace shared::win
