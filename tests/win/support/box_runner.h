// Message boxes for the UI driver's tests to find: shown on a thread of this
// process or by a child process. Both close what they showed when nobody
// answers in time, so a failing driver fails a test instead of hanging it.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "shared/win/unique_handle.h"

namespace ui_driver_test {

using namespace std::chrono_literals;

// Closes every window of a thread the way a user backs out of it.
void CloseThreadWindows(DWORD threadId);

struct BoxRequest {
    UINT flags;
    std::wstring caption;
    std::wstring text;
};

// Runs a modal window (a message box, a dialog box) on a thread of its own.
class ModalOnThread {
  public:
    explicit ModalOnThread(std::function<int()> show);
    // A message box; withOwner: the thread first makes a top-level window of
    // its own and gives it to the box as owner.
    explicit ModalOnThread(BoxRequest box, bool withOwner = false);
    ~ModalOnThread();
    ModalOnThread(const ModalOnThread&) = delete;
    ModalOnThread& operator=(const ModalOnThread&) = delete;

    // The window's result; kClosed when it had to be closed after the time-out.
    int Result(std::chrono::milliseconds timeout = 10s);
    HWND owner() const { return owner_.load(); }
    DWORD threadId() const { return threadId_.load(); }

    static constexpr int kClosed = -2;

  private:
    std::atomic<DWORD> threadId_{0};
    std::atomic<HWND> owner_{nullptr};
    std::promise<int> result_;
    std::future<int> future_;
    std::thread thread_;
};

class ChildBoxes {
  public:
    explicit ChildBoxes(const std::vector<BoxRequest>& boxes);
    ~ChildBoxes();  // ends the child if it still runs
    ChildBoxes(const ChildBoxes&) = delete;
    ChildBoxes& operator=(const ChildBoxes&) = delete;

    DWORD processId() const { return processId_; }
    // The results the child printed, one per box answered; after the
    // time-out its boxes are closed and whatever it printed is returned.
    std::vector<int> Results(std::chrono::milliseconds timeout = 15s);

  private:
    shared::win::UniqueHandle process_;
    shared::win::UniqueHandle output_;
    DWORD processId_ = 0;
    DWORD threadId_ = 0;
};

}  // namespace ui_driver_test
