// The window and lock that carry the global property store.
#pragma once

#include <windows.h>

#include "dll/core/win/process_lock.h"

namespace halden::exchange {

// The terminal's main window; null when there is none.
HWND GlobalStoreWindow();
ProcessLock& GlobalStoreLock();

}  // namespace halden::exchange
