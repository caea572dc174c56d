// Screenshots of the installer's windows for people to look at: the X
// display's picture of the window's rectangle, taken by a Linux program and
// saved as PNG in the build root's "screenshots" folder.
#pragma once

#include <windows.h>

#include <string>

namespace app_test {

// True when the file was written. `name` without extension.
bool SaveScreenshot(HWND window, const std::wstring& name);

}  // namespace app_test
