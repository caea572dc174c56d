// The Dock button of a floating chart. It lives on a thread of its own, so
// that its messages are served while the terminal's thread is busy, and the
// thread ends with the button.
#include <windows.h>

#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float_internal.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/window_properties.h"
#include "shared/thread_guard.h"
#include "shared/win/unique_gdi.h"
#include "shared/win/unique_handle.h"
#include "shared/win/unique_hwnd.h"

namespace halden::charts {
namespace {

void ServeDockButton(HWND chart) {
    ::SetWindowLongW(chart, GWL_STYLE, ::GetWindowLongW(chart, GWL_STYLE) | WS_CLIPCHILDREN);
    shared::win::UniqueFont font(::CreateFontW(
        -12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial"));
    shared::win::UniqueHwnd button(::CreateWindowExW(
        0, L"BUTTON", L"Dock", WS_CHILD | WS_VISIBLE, 5, 5, 60, 20, chart,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDockButtonId)), ThisModule(), nullptr));
    if (!button) return;
    ::SendMessageW(button.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    // The chart may have been docked while the button was made.
    HANDLE attached = GetWindowProperty(chart, property::kAttached);
    if (!attached || attached == reinterpret_cast<HANDLE>(chart)) return;
    SetWindowPropertyTo(chart, property::kRedockButton, button.get());

    MSG message;
    while (::IsWindow(button.get()) && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    // The button goes before its font (UniqueHwnd is a no-op when it is gone).
    button.reset();
}

DWORD WINAPI DockButtonThread(void* parameter) {
    return shared::GuardThreadEntry(DWORD{1}, [&] {
        ServeDockButton(static_cast<HWND>(parameter));
        return DWORD{0};
    });
}

}  // namespace

void StartDockButtonThread(HWND chart) noexcept {
    shared::win::UniqueHandle thread(
        ::CreateThread(nullptr, 0, DockButtonThread, chart, 0, nullptr));
}

}  // namespace halden::charts
