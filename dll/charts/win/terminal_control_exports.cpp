// Exports of the main window's customization and of terminal control.
#include <windows.h>

#include <cstdint>

#include "dll/charts/win/main_window_customization.h"
#include "dll/charts/win/terminal_control.h"
#include "shared/export_guard.h"

namespace {

// An MQL4 program passes window handles as 32-bit integers.
HWND IntToHandle(std::int32_t window) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(window));
}

}  // namespace

extern "C" {

std::int32_t __stdcall CustomizeMT4Window(const char* find, const char* replacement,
                                          const char* aboutAddress) {
    return shared::GuardExport<std::int32_t>(
        0, [&] { return halden::charts::CustomizeMainWindow(find, replacement, aboutAddress); });
}

std::int32_t __stdcall ChangeChartSymbol(std::int32_t chart, const char* symbol) {
    return shared::GuardExport<std::int32_t>(
        0, [&] { return halden::charts::ChangeChartSymbol(IntToHandle(chart), symbol); });
}

std::int32_t __stdcall StrategyTester_IsPaused() {
    return shared::GuardExport<std::int32_t>(0, [] { return halden::charts::TesterIsPaused(); });
}

std::int32_t __stdcall StrategyTester_Start() {
    return shared::GuardExport<std::int32_t>(0, [] { return halden::charts::StartTester(); });
}

std::int32_t __stdcall StrategyTester_Pause() {
    return shared::GuardExport<std::int32_t>(0, [] { return halden::charts::PauseTester(); });
}

}  // extern "C"
