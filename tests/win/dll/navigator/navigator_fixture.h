// What the Navigator and label tests share: the stand-in terminal, the
// Navigator tree read and clicked on the terminal's own thread, files below
// the terminal folder, and a program registered for what the shell opens.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/terminal/terminal.h"

namespace navigator_test {

// The stand-in's options for these tests: visible, no files of its own.
standin::TerminalOptions TerminalShown();

struct TreeItem {
    int level = 0;  // 0 top level, 1 child
    std::string text;
    std::intptr_t data = 0;
    bool expanded = false;
    HTREEITEM handle = nullptr;
    bool operator==(const TreeItem& other) const {
        return level == other.level && text == other.text && data == other.data;
    }
};
std::vector<TreeItem> ReadTree(const standin::Terminal& terminal);
// The item with this item data; throws when there is none.
TreeItem ItemWithData(const standin::Terminal& terminal, std::intptr_t data);
// The item with this text; throws when there is none.
TreeItem ItemWithText(const standin::Terminal& terminal, const std::string& text);

// Selects the item and double-clicks it as the user does: the tree then
// tells its parent with NM_DBLCLK.
void DoubleClick(const standin::Terminal& terminal, HTREEITEM item);

// A file below the terminal folder (the test executable's), removed with the
// object together with the folders it made.
class TerminalFile {
  public:
    TerminalFile(const std::wstring& relative, const std::string& bytes);
    ~TerminalFile();
    TerminalFile(const TerminalFile&) = delete;
    TerminalFile& operator=(const TerminalFile&) = delete;
    const std::wstring& path() const { return path_; }

  private:
    std::wstring path_;
    std::vector<std::wstring> madeFolders_;
};

// For the length of a test, the shell opens addresses of the scheme
// "navtest:" and files ending ".navrun" with navigator_open_handler.exe,
// which writes what it was given to `record`.
class OpenHandler {
  public:
    static constexpr wchar_t kScheme[] = L"navtest";
    static constexpr wchar_t kExtension[] = L".navrun";
    explicit OpenHandler(std::wstring record);
    ~OpenHandler();
    OpenHandler(const OpenHandler&) = delete;
    OpenHandler& operator=(const OpenHandler&) = delete;
    // The lines the handler wrote (its arguments, then its working folder);
    // empty when it did not run within the time.
    std::vector<std::string> WaitForRecord(DWORD timeoutMs = 15000) const;

  private:
    std::wstring record_;
};

// Counts the Enter key presses that reach the system's input queue.
class EnterCounter {
  public:
    EnterCounter();
    ~EnterCounter();
    EnterCounter(const EnterCounter&) = delete;
    EnterCounter& operator=(const EnterCounter&) = delete;
    int presses() const;
    bool WaitFor(int presses, DWORD timeoutMs) const;

  private:
    HANDLE ready_ = nullptr;
    DWORD threadId_ = 0;
    HANDLE thread_ = nullptr;
};

// Waits for a condition, up to the time-out.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs = 10000) {
    for (DWORD waited = 0;; waited += 20) {
        if (condition()) return true;
        if (waited >= timeoutMs) return false;
        ::Sleep(20);
    }
}

// The log entries whose text starts with `prefix`.
std::vector<standin::LogEntry> LogStartingWith(const standin::Terminal& terminal,
                                               const std::string& prefix);

}  // namespace navigator_test
