#include "dll/core/win/window_subclass.h"

#include <mutex>

#include "dll/core/property_names.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/window_properties.h"

namespace halden {
namespace {

// Two threads subclassing the same window at once must not both find it
// free: the second would keep the first one's procedure as the one to forward
// to, and forward to itself.
std::mutex g_subclassMutex;

}  // namespace

WNDPROC CurrentWindowProcedure(HWND window) noexcept {
    LONG_PTR procedure = IsMetaTrader5Mode() ? ::GetWindowLongPtrW(window, GWLP_WNDPROC)
                                             : ::GetWindowLongPtrA(window, GWLP_WNDPROC);
    return reinterpret_cast<WNDPROC>(procedure);
}

WNDPROC ReplaceWindowProcedure(HWND window, WNDPROC procedure) noexcept {
    LONG_PTR value = reinterpret_cast<LONG_PTR>(procedure);
    LONG_PTR previous = IsMetaTrader5Mode() ? ::SetWindowLongPtrW(window, GWLP_WNDPROC, value)
                                            : ::SetWindowLongPtrA(window, GWLP_WNDPROC, value);
    return reinterpret_cast<WNDPROC>(previous);
}

LRESULT CallPreviousProcedure(WNDPROC previous, HWND window, UINT message, WPARAM wParam,
                              LPARAM lParam) noexcept {
    if (!previous) return ::DefWindowProcA(window, message, wParam, lParam);
    return IsMetaTrader5Mode() ? ::CallWindowProcW(previous, window, message, wParam, lParam)
                               : ::CallWindowProcA(previous, window, message, wParam, lParam);
}

bool SubclassWindow(HWND window, WNDPROC procedure) noexcept {
    std::lock_guard<std::mutex> guard(g_subclassMutex);
    if (HasWindowProperty(window, property::kOldWndProc)) return false;
    WNDPROC current = CurrentWindowProcedure(window);
    if (!current) return false;  // not a window of this process
    // Kept before the new procedure is in place: it may receive a message at
    // once, on the window's own thread.
    if (!SetWindowPropertyTo(window, property::kOldWndProc, current)) return false;
    WNDPROC replaced = ReplaceWindowProcedure(window, procedure);
    if (!replaced) {
        ::RemovePropA(window, property::kOldWndProc);
        return false;
    }
    if (replaced != current) SetWindowPropertyTo(window, property::kOldWndProc, replaced);
    return true;
}

bool RemoveSubclass(HWND window) noexcept {
    std::lock_guard<std::mutex> guard(g_subclassMutex);
    WNDPROC previous = GetWindowPropertyAs<WNDPROC>(window, property::kOldWndProc);
    if (!previous) return false;
    ReplaceWindowProcedure(window, previous);
    ::RemovePropA(window, property::kOldWndProc);
    return true;
}

LRESULT ForwardMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    WNDPROC previous = GetWindowPropertyAs<WNDPROC>(window, property::kOldWndProc);
    return CallPreviousProcedure(previous, window, message, wParam, lParam);
}

}  // namespace halden
