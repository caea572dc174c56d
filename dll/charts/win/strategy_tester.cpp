#include "dll/charts/terminal_control_rules.h"
#include "dll/charts/win/terminal_control.h"
#include "dll/core/terminal_ids.h"
#include "dll/core/win/terminal_windows.h"

namespace halden::charts {
namespace {

constexpr std::size_t kButtonTextChars = 99;
constexpr std::size_t kFrameTitleChars = 98;

bool Paused() {
    wchar_t buffer[kButtonTextChars + 1] = {};
    return IsTesterPausedText(ReadWindowTitle(TesterPauseButton(), buffer));
}

// Non-zero when posted.
int PostToggle() {
    HWND main = MainWindow();
    if (!main) return 0;
    return ::PostMessageW(main, WM_COMMAND, terminal::kTesterToggleCommand, 0) ? 1 : 0;
}

}  // namespace

int TesterIsPaused() {
    return Paused() ? 1 : 0;
}

int StartTester() {
    if (!TesterNeedsToggle(TesterGoal::kRunning, Paused())) return 0;
    return PostToggle();
}

int PauseTester() {
    if (!TesterNeedsToggle(TesterGoal::kPaused, Paused())) return 1;
    return PostToggle();
}

bool IsStrategyTesterFrame(HWND frame) {
    if (!frame) return false;
    wchar_t buffer[kFrameTitleChars + 1] = {};
    return IsStrategyTesterTitle(ReadWindowTitle(frame, buffer));
}

}  // namespace halden::charts
