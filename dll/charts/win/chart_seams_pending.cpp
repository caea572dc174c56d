// Until floating charts and chart markers are built, the areas that use them
// see charts that never float and carry no markers.
#include "dll/charts/win/chart_float.h"
#include "dll/charts/win/chart_markers.h"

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
int RemoveChartMarkers(HWND) {
    return 0;
}
int DrawingAreaHeight(HWND) {
    return -1;
}

}  // namespace halden::charts
