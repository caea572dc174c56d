// Driving the terminal through its own windows: a chart's symbol, new charts
// for a symbol (with a timeframe, a template or a program), the chart of a
// given program, MDI activation, the terminal's place on the screen and the
// strategy tester's pause state. Each step sends or posts the terminal's own
// messages and command ids (dll/core/terminal_ids.h).
#pragma once

#include <windows.h>

#include <string_view>

namespace halden::charts {

// Opens the chart's quick-navigation box with Enter and hands the symbol
// (narrow text) to it from a thread of its own. 1 when the box appeared.
int ChangeChartSymbol(HWND chart, const char* symbol);

// The strategy tester's pause button and its toggle command.
int TesterIsPaused();
int StartTester();
int PauseTester();

// The tester runs its test on a chart frame titled with its settings in
// brackets.
bool IsStrategyTesterFrame(HWND frame);

// Selects the symbol in Market Watch and posts the new-chart command; 1 on a
// match.
int OpenChart(std::wstring_view symbol);

struct NewChartRequest {
    std::wstring_view symbol;
    int timeframe = 0;   // minutes
    int objectType = 0;  // 1 template; above 1 the program kind of the internal message
    std::wstring_view objectName;
    int flags = 0;  // bit 0: confirm the program's dialog; bit 1: no missing-template
                    // message; bit 2: float the new chart
};
// `frame` is the page's chart frame window, whose parent is the MDI client
// the new chart appears in. The new chart's window, or null.
HWND OpenChartAndScript(HWND frame, const NewChartRequest& request);

// The first descendant of the frame's MDI client whose per-panel marks match.
HWND FindProgramWindow(HWND frame, std::wstring_view name, int id, std::wstring_view instance);

// Always 1.
int ShowMdiWindow(HWND window);

void BringTerminalToFront();

}  // namespace halden::charts
