// The procedure on the terminal's main window from the first detach on. The
// terminal would take focus and activation back from a floating chart, and
// when it closes, every floating chart must be in its frame first so that the
// terminal closes it with its frame.
#include <windows.h>

#include <cstdint>

#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float_internal.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/window_properties.h"
#include "shared/procedure_guard.h"

namespace halden::charts {
namespace {

INT_PTR CALLBACK ClosingDialogProcedure(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

// Shown off the screen: a window of the process that lives on while the
// terminal tears its own windows down.
void ShowClosingDialog() {
    HWND dialog =
        ::CreateDialogParamW(ThisModule(), L"MT4CLOSING", nullptr, ClosingDialogProcedure, 0);
    if (!dialog) {
        ::MessageBoxA(nullptr, "GetCurrentModule()", "GetCurrentModule()", MB_ICONINFORMATION);
        return;
    }
    ::ShowWindow(dialog, SW_SHOW);
    ::SetWindowPos(dialog, nullptr, -1000, -1000, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void GuardMainWindow(HWND main) noexcept {
    SetWindowPropertyTo(main, property::kFocusHandler, main);
    InstallPreDetachProcedure(main, MainWindowGuardProcedure);
}

LRESULT CALLBACK MainWindowGuardProcedure(HWND main, UINT message, WPARAM wParam, LPARAM lParam) {
    auto fallback = [&] { return DefaultProcedure(main, message, wParam, lParam); };
    return shared::GuardProcedure(fallback, [&]() -> LRESULT {
        switch (message) {
            case WM_ACTIVATE:
            case WM_SETFOCUS:
                return 0;
            case WM_CLOSE:
                for (std::uintptr_t chart : FloatingCharts().Charts()) {
                    Redock(reinterpret_cast<HWND>(chart));
                }
                PinLibrary();
                ShowClosingDialog();
                break;
        }
        return ForwardToPreDetachProcedure(main, message, wParam, lParam);
    });
}

}  // namespace halden::charts
