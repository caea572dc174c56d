#include "dll/navigator/win/new_chart.h"

#include <commctrl.h>

#include <initializer_list>

#include "dll/core/terminal_ids.h"
#include "dll/core/win/window_properties.h"
#include "dll/navigator/property_names.h"

namespace halden::navigator {
namespace {

constexpr int kAttempts = 50;
constexpr DWORD kAttemptPause = 50;

BOOL CALLBACK TagWindow(HWND window, LPARAM) {
    if (!HasWindowProperty(window, property::kNewWindowEnumTag)) {
        SetWindowPropertyTo(window, property::kNewWindowEnumTag, 1);
    }
    return TRUE;
}

BOOL CALLBACK FindUntagged(HWND window, LPARAM context) {
    if (HasWindowProperty(window, property::kNewWindowEnumTag)) return TRUE;
    *reinterpret_cast<HWND*>(context) = window;
    return FALSE;
}

HWND UntaggedDescendant(HWND mdiClient) {
    HWND found = nullptr;
    ::EnumChildWindows(mdiClient, FindUntagged, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND ChildPath(HWND window, std::initializer_list<int> ids) {
    for (int id : ids) {
        if (!window) return nullptr;
        window = ::GetDlgItem(window, id);
    }
    return window;
}

}  // namespace

HWND OpenNewChart(HWND mdiClient) {
    if (!mdiClient) return nullptr;
    HWND main = ::GetParent(mdiClient);
    if (!main) return nullptr;

    // The terminal opens the chart of the selected symbol: make sure one is.
    HWND list = ::GetWindow(main, GW_CHILD);
    for (UINT step : {GW_HWNDNEXT, GW_CHILD, GW_CHILD}) {
        if (!list) break;
        list = ::GetWindow(list, step);
    }
    if (list && ::SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED) == -1) {
        ::SendMessageW(list, WM_KEYDOWN, VK_HOME, 0);
    }
    HWND marketWatchList = ChildPath(
        main,
        {terminal::kMarketWatchDock, terminal::kMarketWatchWindowMT4, terminal::kMarketWatchList});
    if (marketWatchList) ::PostMessageW(marketWatchList, WM_KEYDOWN, VK_HOME, 0);
    ::Sleep(10);

    ::EnumChildWindows(mdiClient, TagWindow, 0);
    if (!::PostMessageW(main, WM_COMMAND, terminal::kNewChartCommand, 0)) return nullptr;

    int attempts = 0;
    HWND frame = nullptr;
    for (; attempts < kAttempts && !frame; ++attempts) {
        frame = UntaggedDescendant(mdiClient);
        if (!frame) ::Sleep(kAttemptPause);
    }
    if (!frame) return nullptr;
    // The frame may be found before the terminal has given it its chart.
    for (; attempts < kAttempts && !::GetWindow(frame, GW_CHILD); ++attempts) {
        ::Sleep(kAttemptPause);
    }
    return ::GetWindow(frame, GW_CHILD) ? frame : nullptr;
}

}  // namespace halden::navigator
