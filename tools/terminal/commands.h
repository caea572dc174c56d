// What the terminal makes of the commands and internal messages it receives.
// The ids are the terminal's own; the stand-in answers them the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/terminal_messages.h"

namespace standin {

inline constexpr const char* kInternalMessageName = shared::terminal::kInternalMessageNameText;

// Command ids of the main window.
inline constexpr int kNewChartCommand = 33160;
inline constexpr int kTesterToggleCommand = 1402;
inline constexpr int kAboutCommand = 57664;
inline constexpr int kSymbolsDialogCommand = 33171;
inline constexpr int kFirstTemplateCommand = 34800;
inline constexpr int kFirstSymbolSetCommand = 35200;
inline constexpr int kFirstSymbolSetCommandMT5 = 51700;  // the same in a MetaTrader 5 terminal
inline constexpr int kTemplateCommandSlots = 100;
inline constexpr int kSymbolSetCommandSlots = 100;

// Codes of the internal message (its wParam).
inline constexpr std::uint32_t kTickRequestCode = 2;
inline constexpr std::uint32_t kTickRequestParameter = 1;
inline constexpr std::uint32_t kNavigatorRefreshCode = shared::terminal::kRefreshNavigatorCode;
inline constexpr std::uint32_t kTickMessage = 0x1400;
inline constexpr std::uint32_t kTickMessageParameter = 17;
inline constexpr std::uint32_t kRefreshMessage = 1125;  // WM_USER + 101, to child 42

enum class CommandKind {
    NewChart,
    TesterToggle,
    Timeframe,
    Template,
    SymbolSet,
    SymbolsDialog,
    About,
    Unknown,
};

struct Command {
    CommandKind kind = CommandKind::Unknown;
    int minutes = 0;           // Timeframe
    int index = 0;             // Template, SymbolSet: position in the folder's file order
    bool metaTrader5 = false;  // SymbolSet: a MetaTrader 5 set, from the data folder
};

Command ClassifyCommand(int commandId);  // the low word of WM_COMMAND's wParam
const char* CommandKindName(CommandKind kind);

enum class InternalKind {
    TickRequest,       // 2 / 1: the first half of a forced tick
    NavigatorRefresh,  // 12349 with the folder's registered message
    RefreshRejected,   // 12349 with any other lParam
    StartProgram,      // 14, 15, 16 or any other kind above 1: lParam names the program
    Unknown,
};

// `folderMessage` is what registering the terminal folder's path (without
// its trailing backslash) as a window message gives in this process.
InternalKind ClassifyInternal(std::uint32_t wParam, std::uint32_t lParam,
                              std::uint32_t folderMessage);
const char* InternalKindName(InternalKind kind);

// A forced tick is the internal message 2/1 followed by 0x1400/17 on the same
// window. The detector remembers which windows are half-way.
class TickDetector {
  public:
    void OnTickRequest(std::uintptr_t window);
    // True when this message completes a tick on `window`.
    bool OnTickMessage(std::uintptr_t window, std::uint32_t wParam);

  private:
    static constexpr std::size_t kMaxPending = 64;
    std::vector<std::uintptr_t> pending_;  // oldest first
};

}  // namespace standin
