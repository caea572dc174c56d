// Until floating charts are built, the areas that use them see charts that
// never float.
#include "dll/charts/win/chart_float.h"

extern "C" {
int __stdcall DetachChart2(HWND, int) {
    return 0;
}
int __stdcall DetachChart(HWND) {
    return 0;
}
int __stdcall ReattachChart(HWND) {
    return 0;
}
int __stdcall HideChartFrame(HWND) {
    return 0;
}
int __stdcall RestoreChartFrame(HWND) {
    return 1;
}
}

namespace halden::charts {

void InstallChartFrameProcedure(HWND) {}

}  // namespace halden::charts
