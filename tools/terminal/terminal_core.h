// State and behaviour behind the stand-in terminal's windows. Everything that
// changes windows runs on the UI thread; the getters may be called from any
// thread and read under the state lock.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "tools/terminal/commands.h"
#include "tools/terminal/message_log.h"
#include "tools/terminal/options.h"
#include "tools/terminal/terminal.h"

namespace standin {

// Private messages of the terminal's own windows.
inline constexpr UINT kRunTaskMessage = WM_APP + 0x51;        // lParam: std::function<void()>*
inline constexpr UINT kCloseQuickNavMessage = WM_APP + 0x52;  // to a chart window

// Class names of the terminal's windows.
inline constexpr wchar_t kControlBarClass[] = L"AfxControlBar42";
inline constexpr wchar_t kPaneClass[] = L"AfxWnd42";
inline constexpr wchar_t kChartFrameClass[] = L"AfxChartFrame42";
inline constexpr wchar_t kChartViewClass[] = L"AfxChartView42";

// Control ids.
inline constexpr int kToolBarId = 59419;
inline constexpr int kMarketWatchBarId = 59420;
inline constexpr int kNavigatorBarId = 59421;
inline constexpr int kTesterBarId = 59422;
inline constexpr int kMarketWatchId = 80;
inline constexpr int kStatusAreaId = 81;
inline constexpr int kNavigatorId = 82;
inline constexpr int kTesterId = 83;
inline constexpr int kMarketWatchListId = 35441;
inline constexpr int kTickListId = 35442;
inline constexpr int kInfoPaneId = 1137;         // inside the status area 81
inline constexpr int kMarketWatchTabsId = 1137;  // inside Market Watch
inline constexpr int kNavigatorTreeId = 35439;
inline constexpr int kTesterPageId = 33215;
inline constexpr int kPauseButtonId = 1402;
inline constexpr int kChild42Id = 42;
inline constexpr int kMdiClientId = 59648;
inline constexpr int kChartViewId = 59648;
inline constexpr int kQuickNavId = 1001;
inline constexpr UINT kFirstMdiChildId = 0xFF00;

struct ChartRecord {
    HWND frame = nullptr;
    HWND chart = nullptr;
    std::string symbol;
    std::string period;
    std::string templateName;
    std::vector<std::string> programs;
    unsigned chartTicks = 0;
    unsigned frameTicks = 0;
    HWND quickNav = nullptr;
};

class TerminalCore {
  public:
    explicit TerminalCore(TerminalOptions options);

    // UI thread: builds the windows (window_tree.cpp) and runs the loop.
    void BuildWindows();
    void RunMessageLoop();

    // Window procedures' entry points (window_procs.cpp).
    static LRESULT CALLBACK MainProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK FrameProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK ChartProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK PaneProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK ObserveProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    // Behaviour (terminal_core.cpp), UI thread.
    void OnCommand(HWND target, WPARAM wParam, LPARAM lParam);
    void OnInternalMessage(HWND target, WPARAM wParam, LPARAM lParam);
    void OnTickMessage(HWND target, WPARAM wParam, LPARAM lParam);
    void OnChartEnter(HWND chart);
    void OnQuickNavEnter(HWND box);
    void CloseQuickNav(HWND chart);
    void OnFrameCreated(HWND frame, HWND chart, const std::string& title);
    void OnFrameActivated(HWND frame);
    void OnFrameDestroyed(HWND frame);
    void OnNavigatorDoubleClick();
    void LayoutMain();
    void LayoutChildrenOf(HWND pane);
    void PaintChart(HWND chart, HDC dc);
    ChartWindows OpenChartOnUiThread(const std::string& title);
    void RebuildNavigator();
    // Symbol sets and the Symbols dialog (symbol_set_commands.cpp); the
    // answers are the log's text.
    std::string ApplySymbolSet(const Command& command);
    std::string ShowSymbolsDialog();

    void Log(HWND target, const char* message, WPARAM wParam, LPARAM lParam, std::string text);
    std::string RoleOf(HWND window) const;

    // Shared with Terminal's getters.
    TerminalOptions options;
    TerminalWindows windows;
    std::wstring folder;  // with trailing backslash
    UINT internalMessage = 0;
    UINT folderMessage = 0;
    MessageLog log;
    std::atomic<bool> testerPaused{true};
    std::atomic<unsigned> navigatorRefreshes{0};
    std::atomic<bool> closed{false};

    mutable std::mutex stateMutex;
    std::vector<ChartRecord> charts;  // opening order
    HWND activeFrame = nullptr;
    std::vector<std::string> marketWatchSymbols;
    HWND symbolsDialog = nullptr;  // UI thread only

    HWND ChartViewOf(HWND frame) const;         // takes stateMutex
    ChartRecord* FindChart(HWND frameOrChart);  // caller holds stateMutex
    const ChartRecord* FindChart(HWND frameOrChart) const;

  private:
    void RegisterClasses();
    void CreateBars();
    void FillMarketWatch(const std::vector<std::string>& symbols);
    void UpdateMainTitle();
    void RenameChart(HWND frame, const std::string& symbol, const std::string& period);
    std::string SelectedMarketWatchSymbol() const;
    std::wstring NthFileIn(const std::wstring& pattern, int index) const;
    void SetPauseButtonText();

    TickDetector ticks_;       // UI thread only
    bool muteMdiLog_ = false;  // the terminal's own MDI messages are not logged
};

TerminalCore* CoreOf(HWND window);

}  // namespace standin
