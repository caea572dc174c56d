#include "installer/app/win/terminal_refresh.h"

#include <windows.h>

#include "installer/discovery/copy_list.h"
#include "installer/discovery/win/terminal_processes.h"
#include "shared/terminal_messages.h"

namespace installer::app {

void NotifyRunningTerminals() {
    const UINT message = ::RegisterWindowMessageW(shared::terminal::kInternalMessageName);
    for (const installer::discovery::RunningTerminal& terminal :
         installer::discovery::RunningTerminals()) {
        const auto folder = installer::discovery::FolderOfModule(terminal.modulePath);
        if (!folder) continue;
        const HWND window = installer::discovery::TerminalWindowOfProcess(terminal.processId);
        if (!window) continue;
        // The terminal recognises the request by its own folder's name,
        // registered as a message; the path is in the system code page.
        const UINT folderMessage = ::RegisterWindowMessageA(folder->c_str());
        ::PostMessageW(window, message, shared::terminal::kRefreshNavigatorCode, folderMessage);
    }
}

}  // namespace installer::app
