// What the floating-chart tests share: the stand-in terminal with a few
// charts, Halden's exports called as an MQL4 program calls them, and watches
// that see what the library passes on to the terminal's own procedures.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "tools/terminal/terminal.h"

namespace float_test {

// Polls until done() holds or the time is up.
bool Eventually(const std::function<bool()>& done, DWORD timeoutMs = 5000);

// A procedure of the test put on a terminal window on its UI thread. Put on
// before the library subclasses the window, it sits below the library's
// procedure, where the terminal's procedure is, and sees what reaches the
// terminal. `seen` runs on the UI thread for every message of that number.
using Seen = std::function<void(HWND window, WPARAM wParam, LPARAM lParam)>;
void WatchMessage(const standin::Terminal& terminal, HWND window, UINT message, Seen seen);

// Property values read as integers.
LONG_PTR Property(HWND window, const char* name);

// The window's rectangle, and a frame's client area, in screen coordinates.
RECT WindowRect(HWND window);
RECT ClientRectOnScreen(HWND window);
bool SameRect(const RECT& a, const RECT& b);
std::string Describe(const RECT& rect);

// The title the system keeps, read without a message.
std::wstring StoredTitle(HWND window);

}  // namespace float_test
