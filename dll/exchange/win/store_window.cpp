#include "dll/exchange/win/store_window.h"

#include "dll/core/win/process_state.h"
#include "dll/core/win/terminal_windows.h"

namespace halden::exchange {

HWND GlobalStoreWindow() {
    return MainWindow();
}

ProcessLock& GlobalStoreLock() {
    return GlobalPropertyLock();
}

}  // namespace halden::exchange
