// The Navigator and terminal info exports, as MQL4 programs import them.
#include <windows.h>

#include <cstdint>

#include "dll/navigator/navigator_rules.h"
#include "dll/navigator/terminal_info_rules.h"
#include "dll/navigator/win/navigator_entries.h"
#include "dll/navigator/win/terminal_info.h"
#include "shared/export_guard.h"

namespace nav = halden::navigator;

extern "C" {

// Results: 0 added, 2 no terminal window or tree, 3 already in the tree
// (updated), 10 the list is full.
int __stdcall AddToNavigator(HWND window, const char* name, int id, const char* actionText) {
    return shared::GuardExport(int(nav::kNoTree), [&] {
        return nav::AddEntry(window, name, std::int32_t(id), actionText);
    });
}

// Results: 0 removed, 1 no such entry, 2 id 0.
int __stdcall RemoveFromNavigator(HWND window, int id) {
    return shared::GuardExport(int(nav::kNoSuchEntry),
                               [&] { return nav::RemoveEntry(window, std::int32_t(id)); });
}

int __stdcall UpdateNavigatorMT4() {
    return shared::GuardExport(0, [] { return nav::RequestNavigatorRescan(); });
}

// Texts are UTF-8; 1 when a label exists after the call.
int __stdcall DisplayTerminalInfo(HWND window, const char* text, int x, int width) {
    return shared::GuardExport(
        0, [&] { return nav::ShowTerminalInfo(window, text, x, width, "", nav::kDefaultColour); });
}

int __stdcall DisplayTerminalInfo2(HWND window, const char* text, int x, int width,
                                   const char* clickAddress) {
    return shared::GuardExport(0, [&] {
        return nav::ShowTerminalInfo(window, text, x, width, clickAddress, nav::kLinkColour);
    });
}

int __stdcall DisplayTerminalInfo3(HWND window, const char* text, int x, int width,
                                   const char* clickAddress, int colour) {
    return shared::GuardExport(0, [&] {
        return nav::ShowTerminalInfo(window, text, x, width, clickAddress, std::int32_t(colour));
    });
}

}  // extern "C"
