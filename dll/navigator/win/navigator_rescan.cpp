// The rescan request on a file of its own: the page object asks for it
// without bringing in the entries and their actions.
#include <windows.h>

#include <optional>
#include <string>

#include "dll/core/terminal_ids.h"
#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/exchange/win/config_files.h"
#include "dll/navigator/win/navigator_entries.h"
#include "dll/navigator/win/navigator_state.h"

namespace halden::navigator {

int RequestNavigatorRescan() {
    HWND main = MainWindow();
    auto folder = exchange::TerminalFolder();
    if (!main || !folder) return 0;
    // The terminal knows the request by its own folder's name, registered as
    // a message.
    UINT folderMessage = ::RegisterWindowMessageW(folder->c_str());
    UINT internal = TerminalInternalMessage();
    if (!folderMessage || !internal) return 0;
    return ::PostMessageW(main, internal, terminal::kRefreshNavigatorCode, folderMessage) ? 1 : 0;
}

}  // namespace halden::navigator
