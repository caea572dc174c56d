// A thread that owns windows and pumps their messages, as the terminal's
// window thread does; the test's own thread plays an MQL4 program's thread.
#pragma once

#include <windows.h>

#include <functional>
#include <thread>

namespace core_test {

class WindowThread {
  public:
    WindowThread();
    ~WindowThread();
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    // Runs work on the window thread and waits for it (at most 10 s; a
    // time-out throws).
    void Run(const std::function<void()>& work);

  private:
    std::thread thread_;
    HWND dispatcher_ = nullptr;
};

// Pumps the calling thread's messages until done() is true or the time is up.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);

}  // namespace core_test
