// Giving a terminal window a title in the character set of the running
// terminal: the MetaTrader 5 terminal's windows are wide and the text comes
// as UTF-8; the MetaTrader 4 terminal's are narrow and take the text as it is.
#pragma once

#include <windows.h>

namespace halden {

bool SetWindowTitleByMode(HWND window, const char* text) noexcept;

}  // namespace halden
