// The panel thread: one per panel. It checks the panel with the panel
// server, builds the container window, the browser and the page object,
// puts the panel procedures on the terminal's windows and serves the
// panel's windows (and those its page opens) until they are gone.
#pragma once

#include <windows.h>

#include "dll/panels/win/panel_record.h"

namespace halden::panels {

inline constexpr wchar_t kContainerClass[] = L"TrelmActiveXContainer";

// False when the thread could not be started.
bool StartPanelThread(PanelRecord* record);

}  // namespace halden::panels
