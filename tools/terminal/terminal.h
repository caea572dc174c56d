// A stand-in for the trading terminal, run inside the calling process: the
// main window with its docked bars, Market Watch, Navigator, tester, info
// pane, MDI client and chart windows, on a UI thread of its own. It answers
// the terminal's registered message and command ids and logs every such
// message it receives, so that a test can drive the library that works on
// these windows and see what reached the terminal.
//
//   standin::TerminalOptions options;
//   options.folder = "C:\\...\\";          // where config\, history\... go
//   standin::Terminal terminal(options);   // returns once the windows exist
//   HWND chart = terminal.chart(0).chart;
//   ... call the library ...
//   terminal.WaitForLog([](const standin::LogEntry& e) { return e.text == "..."; }, 2000);
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/terminal/log_line.h"
#include "tools/terminal/options.h"

namespace standin {

class TerminalCore;

// Windows that live as long as the terminal. Control ids in brackets.
struct TerminalWindows {
    HWND main = nullptr;             // class holds "MetaQuotes"; title "<account>: ..."
    HWND mdiClient = nullptr;        // "MDIClient"
    HWND toolBar = nullptr;          // "AfxControlBar42" [59419]
    HWND marketWatchBar = nullptr;   // "AfxControlBar42" [59420]
    HWND marketWatch = nullptr;      // [80] inside the bar
    HWND marketWatchList = nullptr;  // "SysListView32" [35441], column 0 = symbols
    HWND tickList = nullptr;         // "SysListView32" [35442], hidden
    HWND marketWatchTabs = nullptr;  // "SysTabControl32" [1137]
    HWND navigatorBar = nullptr;     // "AfxControlBar42" [59421]
    HWND navigator = nullptr;        // [82], the Navigator pane
    HWND navigatorTree = nullptr;    // "SysTreeView32" [35439]
    HWND testerBar = nullptr;        // "AfxControlBar42" [59422]
    HWND tester = nullptr;           // [83]
    HWND testerPage = nullptr;       // [33215]
    HWND pauseButton = nullptr;      // "Button" [1402]: ">>" paused, "||" running
    HWND statusArea = nullptr;       // [81]
    HWND infoPane = nullptr;         // "AfxWnd42" [1137] inside 81
    HWND child42 = nullptr;          // [42], receives the refresh message 1125
};

struct ChartWindows {
    HWND frame = nullptr;  // MDI child titled "<symbol>,<period>"
    HWND chart = nullptr;  // its first child, which draws the chart
    bool operator==(const ChartWindows&) const = default;
};

class Terminal {
  public:
    explicit Terminal(TerminalOptions options = {});  // throws std::runtime_error
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Closes the main window and waits for the UI thread to end. Idempotent.
    void Stop();
    // True once the main window is gone (closed by a message or by Stop).
    bool closed() const;
    bool WaitUntilClosed(DWORD timeoutMs) const;

    const TerminalWindows& windows() const;
    const TerminalOptions& options() const;
    // The terminal folder with its trailing backslash.
    const std::wstring& folder() const;
    // What registering the folder path (without its backslash) as a window
    // message gives: the lParam of a valid Navigator refresh request.
    UINT folderMessage() const;
    UINT internalMessage() const;  // "MetaTrader4_Internal_Message"

    // Open charts in the order they were opened.
    std::vector<ChartWindows> charts() const;
    ChartWindows chart(std::size_t index) const;  // throws std::out_of_range
    std::optional<ChartWindows> ChartOf(HWND frameOrChart) const;
    std::string ChartTitleOf(HWND frameOrChart) const;  // "EURUSD,H1", empty if none
    ChartWindows OpenChart(const std::string& title);   // opens and activates it
    HWND ActiveChartFrame() const;
    HWND QuickNavigationBox(HWND chart) const;    // null when none is open
    unsigned TickCount(HWND frameOrChart) const;  // ticks that window received
    std::vector<std::string> ProgramsOn(HWND chart) const;
    std::string TemplateOf(HWND frameOrChart) const;
    std::vector<std::string> MarketWatchSymbols() const;
    bool TesterPaused() const;
    unsigned NavigatorRefreshes() const;

    std::vector<LogEntry> Log() const;
    std::size_t LogSize() const;
    std::optional<LogEntry> WaitForLog(const std::function<bool(const LogEntry&)>& match,
                                       DWORD timeoutMs, std::size_t from = 0) const;
    // Adds a line of the caller's own to the log (the program runner's calls).
    void AppendLog(LogEntry entry);

    // Runs `task` on the UI thread and returns when it has run.
    void RunOnUiThread(const std::function<void()>& task) const;

  private:
    std::unique_ptr<TerminalCore> core_;
    std::thread ui_;
};

// The folder of the running program, with its trailing backslash.
std::wstring ProgramFolder();

}  // namespace standin
