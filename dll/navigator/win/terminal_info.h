// The terminal info label: one line of text in the terminal's info pane,
// plain or opening an address when clicked. One label per process.
#pragma once

#include <windows.h>

#include <cstdint>

namespace halden::navigator {

// 1 when a label exists or is being made on the pane's thread after the
// call, 0 when the main window or the info pane is missing. `text` is UTF-8,
// `clickAddress` narrow (ANSI).
int ShowTerminalInfo(HWND window, const char* text, int x, int width, const char* clickAddress,
                     std::int32_t colour);

// The label's procedure (linked labels).
LRESULT CALLBACK TerminalInfoLabelProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

// Seconds since 1970 (UTC) as the label's click rule counts them. Tests may
// put another clock in place of the system's.
using LabelClock = std::int64_t (*)();
void SetLabelClock(LabelClock clock) noexcept;  // null: the system clock again

}  // namespace halden::navigator
