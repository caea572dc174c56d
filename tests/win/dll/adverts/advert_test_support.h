// What the advert tests share: the process state that attach would create,
// a recording shell, waiting for conditions, the fixture pictures and pixel
// reads of the windows they are drawn on.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace adverts_test {

// Creates the locks that process attach creates in Halden.dll.
void CreateAdvertState();

// The addresses the shell would have opened, in order.
void RecordWebPages();
std::vector<std::string> OpenedWebPages();
void ForgetWebPages();

// True once `condition` holds; false after `timeoutMs`.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);

// Linux path of a fixture picture (for the HTTP stub) and its Windows path.
std::string FixtureUnixPath(const std::string& name);
std::wstring FixtureWindowsPath(const std::string& name);

// The colour of a window's client pixel as the screen shows it.
COLORREF ClientPixel(HWND window, int x, int y);
bool ColourNear(COLORREF actual, COLORREF expected, int tolerance = 24);

}  // namespace adverts_test
