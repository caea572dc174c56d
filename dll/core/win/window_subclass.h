// Replacing terminal window procedures. A procedure installed by the library
// receives messages in the character set of the running terminal: wide in
// MetaTrader 5 mode, narrow otherwise, and passes on what it does not consume
// with the matching forwarder.
#pragma once

#include <windows.h>

namespace halden {

// The window's current procedure, read with the getter of the mode.
WNDPROC CurrentWindowProcedure(HWND window) noexcept;

// Installs a procedure with the setter of the mode; returns the previous one.
WNDPROC ReplaceWindowProcedure(HWND window, WNDPROC procedure) noexcept;

// Hands a message to a procedure saved earlier, with the forwarder of the
// mode; without one, to the default window procedure (narrow).
LRESULT CallPreviousProcedure(WNDPROC previous, HWND window, UINT message, WPARAM wParam,
                              LPARAM lParam) noexcept;

// The common subclass operation, which keeps the replaced procedure in
// OldWndProc. A window carries at most one procedure of this kind: when it
// already has OldWndProc nothing changes and the result is false.
bool SubclassWindow(HWND window, WNDPROC procedure) noexcept;

// Puts the procedure kept in OldWndProc back and removes OldWndProc; false
// when the window has none.
bool RemoveSubclass(HWND window) noexcept;

// For procedures installed by SubclassWindow: passes the message to the
// procedure kept in the window's OldWndProc.
LRESULT ForwardMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

}  // namespace halden
