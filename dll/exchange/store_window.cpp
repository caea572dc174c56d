#include "dll/exchange/store_window.h"

#include <string_view>

#include "dll/core/process_state.h"

namespace halden::exchange {
namespace {

struct Search {
    DWORD process = ::GetCurrentProcessId();
    HWND found = nullptr;
};

BOOL CALLBACK TakeMainWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search->process) return TRUE;
    wchar_t name[1000] = {};
    ::GetClassNameW(window, name, 1000);
    if (std::wstring_view(name).find(L"MetaQuotes") == std::wstring_view::npos) return TRUE;
    wchar_t title[1000] = {};
    if (::GetWindowTextW(window, title, 1000) == 0) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND GlobalStoreWindow() {
    Search search;
    ::EnumWindows(TakeMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

ProcessLock& GlobalStoreLock() {
    return GlobalPropertyLock();
}

}  // namespace halden::exchange
