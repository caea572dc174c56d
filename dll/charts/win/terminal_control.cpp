#include "dll/charts/win/terminal_control.h"

#include <string>

#include "dll/charts/terminal_control_rules.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/exchange/win/panel_properties.h"
#include "shared/procedure_guard.h"

namespace halden::charts {
namespace {

// The per-panel properties MQL4 programs set on their charts.
constexpr wchar_t kProgramNameMark[] = L"EAName";
constexpr wchar_t kAdvertiserIdMark[] = L"EAAdvertiserId";
constexpr wchar_t kInstanceMark[] = L"EAInstanceId";

std::u16string AsUtf16(std::wstring_view text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

struct ProgramSearch {
    ProgramQuery query;
    HWND found = nullptr;
};

BOOL CALLBACK CheckProgramMarks(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<ProgramSearch*>(parameter);
    return shared::GuardProcedure(TRUE, [&]() -> BOOL {
        ProgramMarks marks;
        if (!search.query.name.empty()) {
            marks.name = AsUtf16(exchange::PanelPropertyText(window, kProgramNameMark));
        }
        if (search.query.id != 0) {
            marks.advertiserId = AsUtf16(exchange::PanelPropertyText(window, kAdvertiserIdMark));
        }
        if (!search.query.instance.empty()) {
            marks.instance = AsUtf16(exchange::PanelPropertyText(window, kInstanceMark));
        }
        if (!MatchesProgram(search.query, marks)) return TRUE;
        search.found = window;
        return FALSE;
    });
}

}  // namespace

HWND FindProgramWindow(HWND frame, std::wstring_view name, int id, std::wstring_view instance) {
    ProgramSearch search;
    search.query = {AsUtf16(name), id, AsUtf16(instance)};
    if (!AsksForAnything(search.query) || !frame) return nullptr;
    HWND mdiClient = MdiClientOfFrame(frame);
    if (!mdiClient) return nullptr;
    ::EnumChildWindows(mdiClient, CheckProgramMarks, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int ShowMdiWindow(HWND window) {
    // A window without a parent of its own (none, or a top-level one) has no
    // MDI client to ask; posting to no window would land in this thread's
    // own queue.
    HWND parent = window ? ::GetAncestor(window, GA_PARENT) : nullptr;
    if (parent && parent != ::GetDesktopWindow()) {
        ::PostMessageW(parent, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    }
    return 1;
}

void BringTerminalToFront() {
    HWND main = FirstTerminalWindow();
    if (!main) return;
    if (::IsIconic(main)) {
        ::ShowWindow(main, SW_RESTORE);
    } else {
        ::SetWindowPos(main, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

}  // namespace halden::charts
