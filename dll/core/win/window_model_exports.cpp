// Exports of the terminal window model.
#include <windows.h>

#include <cstdint>

#include "shared/export_guard.h"
#include "dll/core/terminal_mode.h"
#include "dll/core/win/terminal_windows.h"

namespace {

// An MQL4 program passes and receives window handles as 32-bit integers.
std::int32_t HandleToInt(HWND window) {
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}
HWND IntToHandle(std::int32_t window) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(window));
}

}  // namespace

extern "C" {

std::int32_t __stdcall GetMT4TopLevelWindow() {
    return shared::GuardExport<std::int32_t>(0, [] { return HandleToInt(halden::MainWindow()); });
}

std::int32_t __stdcall OverrideTopLevelWindow(std::int32_t window) {
    return shared::GuardExport<std::int32_t>(0, [window] {
        halden::OverrideMainWindow(IntToHandle(window));
        return window;
    });
}

void __stdcall SetMetaTrader5() {
    shared::GuardExport([] { halden::SwitchToMetaTrader5Mode(); });
}

}  // extern "C"
