// The terminal's control ids, command ids and message codes that the library
// relies on. They are the terminal's own numbers, not chosen here.
#pragma once

#include "shared/terminal_messages.h"

namespace halden::terminal {

// Control ids, by the path from the main window.
inline constexpr int kMarketWatchDock = 59420;          // child of the main window
inline constexpr int kMarketWatchFloatingDock = 59423;  // child of a floating frame
inline constexpr int kMarketWatchWindowMT4 = 80;
inline constexpr int kMarketWatchWindowMT5 = 32843;
inline constexpr int kMarketWatchList = 35441;
inline constexpr int kTesterDock = 59422;
inline constexpr int kTesterWindow = 83;
inline constexpr int kTesterPanel = 33215;
inline constexpr int kTesterPauseButton = 1402;
inline constexpr int kRefreshTargetMT4 = 42;
inline constexpr int kRefreshTargetMT5 = 10002;

// WM_COMMAND ids sent to the main window.
inline constexpr int kNewChartCommand = 33160;
inline constexpr int kTesterToggleCommand = 1402;
inline constexpr int kAboutCommand = 57664;
inline constexpr int kFirstTemplateCommand = 34800;

// Messages.
inline constexpr unsigned kRefreshMessage = 0x0400 + 101;  // to the refresh target
inline constexpr unsigned kTickFollowUpMessage = 0x1400;   // second message of a force tick
inline constexpr unsigned kTickFollowUpCode = 17;

// Codes (wParam) of the terminal's registered internal message.
inline constexpr unsigned kForceTickCode = 2;  // lParam 1
using shared::terminal::kRefreshNavigatorCode;
// Start a program on a chart: 15 for the Navigator action letter "i", 16 for
// "s" and "S", 14 for any other letter; lParam is the program's name.
inline constexpr unsigned kStartProgramCode = 14;
inline constexpr unsigned kStartProgramCodeLetterI = 15;
inline constexpr unsigned kStartProgramCodeLetterS = 16;

using shared::terminal::kInternalMessageName;
inline constexpr wchar_t kHaldenMessageName[] = L"TrelmHaldenMsg";

}  // namespace halden::terminal
