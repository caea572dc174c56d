// The installation's progress window, when one is shown, owns the messages
// about files in use so that they stay in front of it. The progress thread
// sets the handle once its window exists and clears it when the window
// closes; the installing thread only reads it, at the moment it shows one.
#pragma once

#include <windows.h>

namespace installer::engine {

void SetProgressWindow(HWND window);
HWND ProgressWindow();  // null while no progress window exists

}  // namespace installer::engine
