// What the other areas use of floating charts: the exports that float and
// re-dock a chart and that hide and restore its frame, and the frame
// procedure that a re-docked frame wears again while a panel lives on it.
#pragma once

#include <windows.h>

extern "C" {

// Flags bit 0: hide the chart frame window while the chart floats; bit 1:
// put a Dock button on the floating chart. 1: the chart already floats.
int __stdcall DetachChart2(HWND chart, int flags);
int __stdcall DetachChart(HWND chart);
// Always 0; a chart that does not float is left alone.
int __stdcall ReattachChart(HWND chart);
// 1 when the chart already has Attached, else 0.
int __stdcall HideChartFrame(HWND chart);
// 1 when the chart has no Attached, else 0.
int __stdcall RestoreChartFrame(HWND chart);
}

namespace halden::charts {

// Puts the floating charts' frame procedure on a chart frame window, keeping
// the frame's current procedure in its PreDetachWindowProcedure property. A
// frame that runs it already keeps what it saved (it would otherwise forward
// to itself); call it once the procedures put on since are off again.
void InstallChartFrameProcedure(HWND frame);

}  // namespace halden::charts
