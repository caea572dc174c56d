#include "dll/core/win/window_text.h"

#include <string>

#include "dll/core/terminal_mode.h"
#include "shared/export_guard.h"
#include "shared/win/text.h"

namespace halden {

bool SetWindowTitleByMode(HWND window, const char* text) noexcept {
    if (!text) text = "";
    if (!IsMetaTrader5Mode()) return ::SetWindowTextA(window, text) != FALSE;
    return shared::GuardExport(false, [&] {
        std::wstring wide = shared::win::Utf8ToWide(text);
        return ::SetWindowTextW(window, wide.c_str()) != FALSE;
    });
}

}  // namespace halden
