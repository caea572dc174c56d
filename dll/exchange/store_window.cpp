#include "dll/exchange/store_window.h"

#include "dll/core/process_state.h"
#include "dll/core/terminal_windows.h"

namespace halden::exchange {

HWND GlobalStoreWindow() {
    return MainWindow();
}

ProcessLock& GlobalStoreLock() {
    return GlobalPropertyLock();
}

}  // namespace halden::exchange
