// Finding the terminal's windows. Nothing is cached: windows come and go
// while the terminal runs, so every call looks again. Each lookup returns
// null when the window is not there.
//
// Lookups run on MQL4 programs' threads while the windows belong to the
// terminal's window thread, which may itself be waiting for that program (a
// chart closing while its expert is inside a call). So no lookup and no text
// read here sends a message to a window: titles are read as the system stores
// them, and the texts of candidate windows go to buffers on the stack.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace halden {

// The terminal's top-level window: the override when one is set, otherwise
// the first top-level window of this process whose class name contains
// "MetaQuotes" and whose title is not empty.
HWND MainWindow() noexcept;

// Null removes the override; any value is accepted.
void OverrideMainWindow(HWND window) noexcept;
HWND MainWindowOverride() noexcept;

// As the main window lookup, without the override and the title condition.
HWND FirstTerminalWindow() noexcept;

// The first descendant of the main window whose class is "MDIClient".
HWND MdiClient() noexcept;

// The MDI child that holds a chart: the chart window's parent, or the window
// kept in its OldParent property while the chart floats.
HWND ChartFrameWindow(HWND chart) noexcept;

// Within a chart frame's own steps the MDI client is simply its parent.
inline HWND MdiClientOfFrame(HWND chartFrame) noexcept {
    return ::GetAncestor(chartFrame, GA_PARENT);
}

// The symbol window, docked in the main window or floating, and its list.
HWND MarketWatchWindow() noexcept;
HWND MarketWatchList() noexcept;

// The strategy tester's run/pause button; its text contains ">" while paused.
HWND TesterPauseButton() noexcept;

// The first visible "Edit" descendant of a chart window (the box the chart
// opens on Enter).
HWND QuickNavigationBox(HWND chart) noexcept;

// Texts of a window, at most maxChars characters. The title is the one the
// system keeps for the window (what it was created with or last given);
// reading it sends the window no WM_GETTEXT, so a window that answers that
// message with a text of its own is read by its stored title.
std::u16string WindowClassName(HWND window, std::size_t maxChars = 99);
std::u16string WindowTitle(HWND window, std::size_t maxChars = 999);

// The same into the caller's buffer, which bounds the text to one character
// less than its size (the terminating NUL); the view points into the buffer.
std::u16string_view ReadWindowClassName(HWND window, std::span<wchar_t> buffer) noexcept;
std::u16string_view ReadWindowTitle(HWND window, std::span<wchar_t> buffer) noexcept;

}  // namespace halden
