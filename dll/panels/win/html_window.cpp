#include "dll/panels/win/html_window.h"

#include <memory>
#include <string>

#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/panels/property_names.h"
#include "shared/procedure_guard.h"
#include "shared/win/browser_host.h"
#include "shared/win/host_dialog.h"

namespace halden::panels {
namespace {

using shared::win::ComPtr;

HtmlWindowRecord* RecordOf(HWND window) {
    return GetWindowPropertyAs<HtmlWindowRecord*>(window, property::kDialogCreationData);
}

HWND Host(HWND window) {
    return ::GetDlgItem(window, kHtmlWindowHostId);
}

void FitHostToClient(HWND window) {
    RECT client{};
    HWND host = Host(window);
    if (host && ::GetClientRect(window, &client)) {
        ::MoveWindow(host, 0, 0, client.right, client.bottom, TRUE);
    }
}

// The main window belongs to the terminal's thread: ask it for its small
// icon without waiting on a thread that does not answer (and serve the
// messages sent to this thread meanwhile).
HICON SmallIconOf(HWND main) {
    DWORD_PTR icon = 0;
    if (!::SendMessageTimeoutW(main, WM_GETICON, ICON_SMALL, 0, SMTO_ABORTIFHUNG, 200, &icon) ||
        !icon) {
        icon = ::GetClassLongPtrW(main, GCLP_HICONSM);
    }
    return reinterpret_cast<HICON>(icon);
}

void CreatePage(HWND window, HtmlWindowRecord& record) {
    HWND host = Host(window);
    if (!host || FAILED(shared::win::HostWebBrowser(host, record.request.address))) return;
    ComPtr<IWebBrowser2> browser = shared::win::GetHostedBrowser(host);
    if (!browser) return;
    browser->put_Silent(VARIANT_TRUE);
    if (!record.makePage) return;

    HtmlWindowPageSetup setup;
    setup.window = window;
    setup.host = host;
    setup.browser = browser.get();
    setup.windowId = record.request.windowId;
    setup.flatBorder = (record.request.flags & kHtmlWindowFlatBorder) != 0;
    record.page = record.makePage(setup);
    if (!record.page.external) return;
    // The page is the browser's external object and document host from its
    // first navigation on.
    shared::win::SetHostExternal(host, record.page.external.get());
    ComPtr<IDocHostUIHandler> handler;
    if (SUCCEEDED(record.page.external.As(handler, IID_IDocHostUIHandler))) {
        shared::win::SetHostUIHandler(host, handler.get());
    }
    SetWindowPropertyTo(window, property::kWrapper, record.page.external.get());
}

void InitialiseWindow(HWND window, HtmlWindowRecord& record) {
    const HtmlWindowRequest& request = record.request;
    record.window = window;
    ::SetWindowTextW(window, request.title.c_str());
    SetWindowPropertyTo(window, property::kIsHtmlDlg, 1);
    SetWindowPropertyTo(window, property::kDialogCreationData, &record);
    SetWindowPropertyTo(window, property::kParentBrowser, request.openerContainer);

    CreatePage(window, record);

    HWND main = MainWindow();
    if (main) {
        if (HICON icon = SmallIconOf(main)) {
            ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        }
        if (request.flags & kHtmlWindowOwnedByMain) {
            ::SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(main));
        }
    }
    const auto style = static_cast<std::uint32_t>(::GetWindowLongW(window, GWL_STYLE));
    ::SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(HtmlWindowStyle(style, request.flags)));

    const WindowPlace place =
        CentredHtmlWindow(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN),
                          request.width, request.height);
    HWND band = (request.flags & kHtmlWindowTopMost) ? HWND_TOPMOST : HWND_TOP;
    ::SetWindowPos(window, band, place.left, place.top, place.width, place.height,
                   SWP_FRAMECHANGED);
    FitHostToClient(window);
    if (request.flags & kHtmlWindowClosesWithOpener) {
        ::SetTimer(window, kOpenerWatchTimer, kOpenerWatchMs, nullptr);
    }
}

// The page object goes with its window: nothing else holds the window's
// browser, and a page object kept would keep it alive, with its events
// connected, for the rest of the thread.
void ReleasePage(HWND window, HtmlWindowRecord& record) {
    ClearWindowProperty(window, property::kWrapper);
    if (!record.page.external) return;
    if (HWND host = Host(window)) {
        shared::win::SetHostExternal(host, nullptr);
        shared::win::SetHostUIHandler(host, nullptr);
    }
    if (record.page.detach) record.page.detach();
    record.page = {};
}

void ForgetWindow(HWND window) {
    HtmlWindowRecord* record = RecordOf(window);
    ::RemovePropA(window, property::kIsHtmlDlg);
    ::RemovePropA(window, property::kDialogCreationData);
    ::RemovePropA(window, property::kParentBrowser);
    ::RemovePropA(window, property::kWrapper);
    if (record && record->ownedByWindow) delete record;
}

INT_PTR CALLBACK HtmlWindowProcedure(HWND window, UINT message, WPARAM, LPARAM lParam) {
    // Every message also gets the dialog manager's own handling.
    return shared::GuardProcedure(INT_PTR{FALSE}, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG:
                if (lParam) InitialiseWindow(window, *reinterpret_cast<HtmlWindowRecord*>(lParam));
                break;
            case WM_SIZE:
                FitHostToClient(window);
                break;
            case WM_CLOSE:
                ::DestroyWindow(window);
                break;
            case WM_TIMER: {
                HWND opener = GetWindowPropertyAs<HWND>(window, property::kParentBrowser);
                if (opener && !::IsWindow(opener)) ::DestroyWindow(window);
                break;
            }
            case WM_DESTROY:
                if (HtmlWindowRecord* record = RecordOf(window)) ReleasePage(window, *record);
                break;
            case WM_NCDESTROY:
                ForgetWindow(window);
                break;
            default:
                break;
        }
        return FALSE;
    });
}

}  // namespace

HWND OpenHtmlWindow(const HtmlWindowRequest& request, HtmlWindowPageMaker makePage) {
    auto record = std::make_unique<HtmlWindowRecord>();
    record->request = request;
    record->makePage = std::move(makePage);
    shared::win::CreateHostDialog(shared::win::HostModule(), kHtmlWindowTemplate, nullptr,
                                  HtmlWindowProcedure, reinterpret_cast<LPARAM>(record.get()));
    // The window recorded during its initialisation, while it still exists;
    // from here on it owns its record.
    HWND window = record->window;
    if (!window || !::IsWindow(window) || RecordOf(window) != record.get()) return nullptr;
    record->ownedByWindow = true;
    record.release();
    return window;
}

void CloseWindowOfProcess(HWND window) {
    DWORD process = 0;
    if (window && ::GetWindowThreadProcessId(window, &process) &&
        process == ::GetCurrentProcessId()) {
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

}  // namespace halden::panels
