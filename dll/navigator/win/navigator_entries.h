// The Navigator entries: adding, removing and the rescan request. Each
// returns the export's result code.
#pragma once

#include <windows.h>

#include <cstdint>

namespace halden::navigator {

int AddEntry(HWND window, const char* name, std::int32_t id, const char* actionText);
int RemoveEntry(HWND window, std::int32_t id);
// 1 posted, 0 no terminal window or no folder.
int RequestNavigatorRescan();

// The pane's procedure: double-clicks on the library's entries start their
// actions, everything else goes to the procedure it replaced.
LRESULT CALLBACK NavigatorPaneProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace halden::navigator
