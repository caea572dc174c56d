// The terminal's own small icon on its main window, which windows that
// borrow it (an About box) show too; drawn, so it is told apart from the
// system's default icon on a screenshot.
#pragma once

#include <windows.h>

namespace standin {

// Made once per process and kept for its life; null when it cannot be made.
HICON TerminalSmallIcon();

}  // namespace standin
