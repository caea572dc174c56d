// What the other areas use of the advert overlays: taking a chart's overlay
// off before they change the chart.
#pragma once

#include <windows.h>

extern "C" {
// 1 when the overlay's window procedure was taken off the chart, else 0.
int __stdcall RemoveHelper(HWND chart);
}
