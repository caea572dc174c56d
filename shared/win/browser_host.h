// Windows that host one ActiveX control, most often a web browser.
//
// A window of the host class creates its control from its window text when
// it is created, so a dialog template carries a browser as a control of that
// class whose text is the page's address:
//     CONTROL "about:blank", 1005, "AtlAxWin90", WS_CHILD | WS_VISIBLE, 7, 7, 300, 200
// The text may also be a class identifier in braces or a ProgID. Any other
// window (a static in a template, a container window) becomes a host
// through HostControl or HostWebBrowser.
//
// The control fills its window and follows its size, takes the keyboard
// when the window gets the focus, and is closed when the window is
// destroyed. Everything here runs on the thread that owns the window, which
// has initialised OLE.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <exdisp.h>
#include <mshtmhst.h>

#include <string_view>

#include "shared/win/com_ptr.h"

namespace shared::win {

inline constexpr wchar_t kControlHostClass[] = L"AtlAxWin90";

// Registers the host class for a module, by default the one this code is
// linked into. The class is local to that module: templates and
// CreateWindow calls that pass the module's instance get this host, and no
// other module's class of the same name is disturbed. Registering again is
// harmless; false when the module already has another class of this name.
bool RegisterControlHostClass(HINSTANCE module = nullptr);

// The module this code is linked into (the program, or the library).
HINSTANCE HostModule();

// A browser made from an address starts its navigation when the thread's
// message loop next runs, so the caller can first connect to its events,
// set the external object and the handler.
//
// Makes `window` the host of the control that `name` names (class
// identifier, ProgID, or otherwise an address for a web browser), replacing
// a control it already hosts. For text from outside (a page, a setting),
// use HostWebBrowser: it never reads the text as a class.
HRESULT HostControl(HWND window, std::wstring_view name);
// Makes `window` the host of a web browser and navigates it to `address`.
HRESULT HostWebBrowser(HWND window, std::wstring_view address);

// Navigates the hosted browser now, instead of to an address still waiting.
HRESULT NavigateHostedBrowser(HWND host, std::wstring_view address);

// The hosted control; none when the window hosts nothing.
ComPtr<IUnknown> GetHostedControl(HWND host);
ComPtr<IWebBrowser2> GetHostedBrowser(HWND host);

// The object pages see as `window.external`; none clears it. It is asked
// before the handler's GetExternal.
HRESULT SetHostExternal(HWND host, IDispatch* external);
// The handler that answers the browser's document-host questions (context
// menu, host flags, keys, ...); none restores the browser's defaults.
HRESULT SetHostUIHandler(HWND host, IDocHostUIHandler* handler);

// Offers a message from a message loop to the control hosted in the
// message's window or one of its ancestors; true when the control used it
// (then it is neither translated nor dispatched).
bool TranslateHostedAccelerator(MSG& message);

}  // namespace shared::win
