// The procedures browser panels put on terminal windows, and the window
// steps that opening, floating and removing a panel share.
#pragma once

#include <windows.h>

namespace halden::panels {

struct PanelRecord;

inline constexpr UINT_PTR kTickTimer = 123456;
inline constexpr UINT_PTR kHideFrameTimer = 3423423;
inline constexpr UINT_PTR kOverlayWatchdogTimer = 9078733;
inline constexpr UINT kFitOverlayMessage = 2258;
inline constexpr UINT kCheckOverlayMessage = 2259;
inline constexpr UINT kRestoreMarketWatchMessage = 2260;
inline constexpr int kHideTerminalCommand = 33309;
inline constexpr UINT kDisabledCloseCommand = 0xFFFFFFF6;
inline constexpr int kDetachedMark = 100;

// Asks a chart window or chart frame window, on its own thread, to take the
// panel procedure off again; wParam 1 on a frame also puts the floating
// charts' frame procedure back on afterwards. The request is only posted:
// the window's thread completes it between two of its messages, so no
// message in flight reaches a procedure that is being replaced. A window
// that meanwhile carries a new panel keeps the procedure.
UINT ProcedureRemovalMessage() noexcept;
// Posted to a panel thread's mailbox window: lParam is a page object
// (CWBCustomizer*) whose reference the thread takes over, unbinds from its
// browser and releases. A window rather than the thread's queue: message
// loops that other code runs on the thread (COM's, a browser's) drop thread
// messages but dispatch window messages.
UINT PageReleaseMessage() noexcept;
// The panel thread stops taking page objects: afterwards they are released
// where they are given up. Page objects handed over before are in the
// thread's queue when this returns.
void StopTakingPageObjects(PanelRecord& record);
// Posted to a frame or Market Watch window that wears a panel procedure:
// starts timer wParam every lParam ms. A timer belongs to its window's
// thread, so the panel thread asks that thread to start it.
UINT TimerRequestMessage() noexcept;

LRESULT CALLBACK PanelFrameProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK PanelChartProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK OverlayProcedure(HWND, UINT, WPARAM, LPARAM);

// Market Watch's own controls (the symbol list, tick list and tabs).
void HideMarketWatchControls(HWND marketWatch);
void RestoreMarketWatchControls(HWND marketWatch);

// Replaces the Close command of a window's system menu by a greyed "Close"
// whose command nothing handles.
void DisableCloseCommand(HWND window);

// The record's title as the frame's title, in the terminal's character set.
void ShowRecordTitle(HWND frame);

// Lays the container out for the record's layout (the frame's WM_SIZE).
void LayOutContainer(HWND frame);

}  // namespace halden::panels
