// Opening a new chart the way the user does: select the first Market Watch
// symbol, post the terminal's new-chart command, and find the chart frame
// window that appears in the MDI client. The Navigator's actions and the
// advert clicks open their charts so.
#pragma once

#include <windows.h>

namespace halden::navigator {

// The new chart frame window, or null when none appeared in time.
HWND OpenNewChart(HWND mdiClient);

}  // namespace halden::navigator
