// Opening a new chart the way the user does: select the first Market Watch
// symbol, post the terminal's new-chart command, and find the chart frame
// window that appears in the MDI client. The Navigator's actions and the
// advert clicks open their charts so.
#pragma once

#include <windows.h>

namespace halden::navigator {

// The new chart frame window, or null when none appeared in time. Returns
// once the frame has its first child (the chart window). Waits for the
// terminal's window thread: call it from a thread of its own, never from
// that thread or an MQL4 program's.
HWND OpenNewChart(HWND mdiClient);

}  // namespace halden::navigator
