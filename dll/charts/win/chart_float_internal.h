// What the pieces of floating charts share: the table of floating charts, the
// way each of their procedures is put on a window and passes messages on,
// and the procedures themselves.
#pragma once

#include <windows.h>

#include "dll/charts/float_rules.h"

namespace halden::charts {

FloatingChartTable& FloatingCharts();

// Keeps the window's current procedure in its PreDetachWindowProcedure and
// installs `procedure` (with the calls of the terminal's character set). A
// window that already runs `procedure` keeps what it saved: saving the
// procedure itself would make it forward to itself.
void InstallPreDetachProcedure(HWND window, WNDPROC procedure) noexcept;
// Hands a message to the procedure kept in PreDetachWindowProcedure; without
// one, to the default window procedure.
LRESULT ForwardToPreDetachProcedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
LRESULT DefaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

LRESULT CALLBACK FloatingChartProcedure(HWND chart, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ChartFrameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MainWindowGuardProcedure(HWND main, UINT message, WPARAM wParam, LPARAM lParam);

// Guards the main window from the first detach of the process on.
void GuardMainWindow(HWND main) noexcept;

// Starts the thread that puts a Dock button on a floating chart and serves it.
void StartDockButtonThread(HWND chart) noexcept;

// The steps of the exports, for the procedures that re-dock.
int Detach(HWND chart, int flags);
int Redock(HWND chart);

}  // namespace halden::charts
