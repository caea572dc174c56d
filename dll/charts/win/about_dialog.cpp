#include "dll/charts/win/about_dialog.h"

#include <ole2.h>

#include <string>

#include "dll/charts/property_names.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/window_properties.h"
#include "shared/procedure_guard.h"
#include "shared/win/browser_host.h"
#include "shared/win/text.h"

namespace halden::charts {
namespace {

struct AboutStart {
    HWND owner;
    std::wstring address;
};

// The container of a browser: a plain white window. Panels register the
// same class; whoever comes first does it for the module.
bool RegisterContainerClass(HINSTANCE module) {
    WNDCLASSA windowClass{};
    if (::GetClassInfoA(module, kContainerClassName, &windowClass)) return true;
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = module;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kContainerClassName;
    return ::RegisterClassA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HICON SmallIconOf(HWND window) {
    auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    if (!icon) icon = reinterpret_cast<HICON>(::GetClassLongPtrW(window, GCLP_HICONSM));
    return icon;
}

void StartAbout(HWND dialog, const AboutStart& start) {
    if (HICON icon = SmallIconOf(start.owner)) {
        ::SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    HINSTANCE module = ThisModule();
    if (!RegisterContainerClass(module)) return;
    RECT client{};
    ::GetClientRect(dialog, &client);
    HWND container =
        ::CreateWindowExA(0, kContainerClassName, kAboutContainerTitle,
                          WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, client.right,
                          client.bottom, dialog, nullptr, module, nullptr);
    if (!container) return;
    SetWindowPropertyTo(dialog, property::kBrowserHwnd, container);
    shared::win::HostWebBrowser(container, start.address);
}

INT_PTR CALLBACK AboutProcedure(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    return shared::GuardProcedure(INT_PTR{0}, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                StartAbout(dialog, *reinterpret_cast<const AboutStart*>(lParam));
                break;
            case WM_SIZE: {
                RECT client{};
                ::GetClientRect(dialog, &client);
                if (HWND container = GetWindowPropertyAs<HWND>(dialog, property::kBrowserHwnd)) {
                    ::MoveWindow(container, 0, 0, client.right, client.bottom, TRUE);
                }
                break;
            }
            case WM_CLOSE:
                ::EndDialog(dialog, 0);
                break;
        }
        return 0;
    });
}

}  // namespace

void ShowAboutDialog(HWND owner, std::string_view address) {
    AboutStart start{owner, shared::win::Utf8ToWide(address)};
    // The browser needs OLE on this thread; the terminal's window thread
    // normally has it already, and then this only counts once more.
    const HRESULT ole = ::OleInitialize(nullptr);
    ::DialogBoxParamW(ThisModule(), kAboutDialogTemplate, owner, AboutProcedure,
                      reinterpret_cast<LPARAM>(&start));
    if (SUCCEEDED(ole)) ::OleUninitialize();
}

}  // namespace halden::charts
