// Until chart markers are built, the areas that use them see charts without
// markers whose drawing area cannot be measured.
#include "dll/charts/win/chart_markers.h"

namespace halden::charts {

int RemoveChartMarkers(HWND) {
    return 0;
}
int DrawingAreaHeight(HWND) {
    return -1;
}

}  // namespace halden::charts
