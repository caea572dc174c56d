// Until the Navigator's actions are built no new chart is opened.
#include "dll/navigator/win/new_chart.h"

namespace halden::navigator {

HWND OpenNewChart(HWND) {
    return nullptr;
}

}  // namespace halden::navigator
