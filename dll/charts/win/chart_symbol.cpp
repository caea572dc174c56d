// A chart's symbol changes the way a user changes it: Enter on the chart
// opens its quick-navigation box, the symbol is typed in and confirmed.
#include <string>

#include "dll/charts/win/terminal_control.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/terminal_windows.h"
#include "shared/win/detached_thread.h"

namespace halden::charts {

int ChangeChartSymbol(HWND chart, const char* symbol) {
    if (!chart) return 0;
    ::SendMessageA(chart, WM_CHAR, VK_RETURN, 0);
    HWND box = QuickNavigationBox(chart);
    if (!box) return 0;
    PinLibrary();
    // The box belongs to the terminal's window thread, which may be waiting
    // for the calling program: the text goes in from a thread of its own.
    std::string text = symbol ? symbol : "";
    shared::win::StartDetachedThread([box, text = std::move(text)] {
        ::SetWindowTextA(box, text.c_str());
        ::PostMessageA(box, WM_CHAR, VK_RETURN, 0);
    });
    return 1;
}

}  // namespace halden::charts
