// The part of the terminal's window tree that the library looks for: the main
// window with its docked bars and MDI client, one chart, and optionally a
// floating Market Watch frame. Built and destroyed on the calling thread.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "tests/win/dll/core/window_thread.h"

namespace core_test {

struct TerminalTreeOptions {
    std::wstring mainClass = L"MetaQuotes::MetaTrader::4.00";
    std::wstring mainTitle = L"12345678: Demo Server - Demo Account";
    bool marketWatchFloats = false;
    int marketWatchId = 80;  // the MetaTrader 5 terminal uses 32843
};

class TerminalWindowTree {
  public:
    explicit TerminalWindowTree(const TerminalTreeOptions& options = {});
    ~TerminalWindowTree();
    TerminalWindowTree(const TerminalWindowTree&) = delete;
    TerminalWindowTree& operator=(const TerminalWindowTree&) = delete;

    HWND main = nullptr;
    HWND decoyMdiClass = nullptr;  // "MDIClientFrame": similar name, not the client
    HWND mdiClient = nullptr;
    HWND chartFrame = nullptr;
    HWND chart = nullptr;
    HWND hiddenEdit = nullptr;          // an Edit of the chart that is not shown
    HWND quickNavigationBox = nullptr;  // the visible one, one level deeper
    HWND marketWatchHost = nullptr;     // floating frame when the bar floats
    HWND marketWatch = nullptr;
    HWND marketWatchList = nullptr;
    HWND testerPauseButton = nullptr;
};

// The tree on a window thread of its own, as the terminal has it.
class TerminalOnWindowThread {
  public:
    explicit TerminalOnWindowThread(const TerminalTreeOptions& options = {});
    ~TerminalOnWindowThread();
    const TerminalWindowTree& operator*() const { return *tree_; }
    const TerminalWindowTree* operator->() const { return tree_.get(); }

    WindowThread thread;

  private:
    std::unique_ptr<TerminalWindowTree> tree_;
};

// A top-level window of a class registered here (wide or narrow), owned by
// the calling thread; destroyed by the caller.
HWND CreateTopLevelWindow(const std::wstring& className, const std::wstring& title);
HWND CreateNarrowClassWindow(const char* className);

}  // namespace core_test
