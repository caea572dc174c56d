// What the other areas use of the chart markers: removing every marker of a
// chart, and the height of a chart's drawing area measured from its pixels.
#pragma once

#include <windows.h>

namespace halden::charts {

// The number of markers removed.
int RemoveChartMarkers(HWND chart);

// The height in pixels of the chart's top drawing area, or a negative
// failure code.
int DrawingAreaHeight(HWND chart);

}  // namespace halden::charts
