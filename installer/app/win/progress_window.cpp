#include "installer/app/win/progress_window.h"

#include <windows.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "installer/app/activity_code.h"
#include "installer/app/win/app_module.h"
#include "installer/app/win/localized_message.h"
#include "resources/tarnwick/app_resources.h"
#include "shared/procedure_guard.h"
#include "shared/thread_guard.h"

namespace installer::app {
namespace {

constexpr UINT_PTR kTickTimer = 1;
constexpr UINT kTickMilliseconds = 10;

std::atomic<bool> done{false};
std::atomic<HWND> progressWindow{nullptr};

struct ProgressStart {
    std::wstring title;
    std::wstring text;
    bool showCode = false;
};

// A thread object destroyed while still joinable ends the program, so the
// progress thread is joined whichever way the run ends: by FinishProgress,
// else when the program's statics go.
class JoinedThread {
  public:
    JoinedThread() = default;
    ~JoinedThread() {
        done.store(true);
        if (HWND window = progressWindow.load()) ::PostMessageW(window, WM_CLOSE, 0, 0);
        Join();
    }
    JoinedThread(const JoinedThread&) = delete;
    JoinedThread& operator=(const JoinedThread&) = delete;

    bool joinable() const { return thread_.joinable(); }
    void Start(std::unique_ptr<ProgressStart> start);
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::thread thread_;
};

// The main thread starts and ends progress threads; only it touches this.
std::mutex threadMutex;
JoinedThread progressThread;

void ShowActivityCode(HWND window) {
    SYSTEMTIME local;
    ::GetLocalTime(&local);
    const std::wstring code = ActivityCode(
        ::GetTickCount(), local.wMilliseconds,
        static_cast<std::uint32_t>(static_cast<unsigned long long>(std::time(nullptr))));
    ::SetDlgItemTextW(window, IDC_PROGRESS_CODE, code.c_str());
}

INT_PTR CALLBACK ProgressProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return shared::GuardProcedure(INT_PTR{FALSE}, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: {
                const auto* start = reinterpret_cast<const ProgressStart*>(lParam);
                ::SetWindowTextW(window, start->title.c_str());
                ::SetDlgItemTextW(window, IDC_PROGRESS_TEXT, start->text.c_str());
                if (start->showCode) {
                    ::SetPropW(window, kShowProgressCodeProperty, reinterpret_cast<HANDLE>(1));
                }
                ::SetTimer(window, kTickTimer, kTickMilliseconds, nullptr);
                return TRUE;
            }
            case WM_TIMER:
                if (wParam != kTickTimer) return FALSE;
                if (done.load()) {
                    ::PostMessageW(window, WM_CLOSE, 0, 0);
                } else if (::GetPropW(window, kShowProgressCodeProperty)) {
                    ShowActivityCode(window);
                }
                return TRUE;
            case WM_DESTROY:
                ::KillTimer(window, kTickTimer);
                ::RemovePropW(window, kShowProgressCodeProperty);
                return FALSE;
        }
        return FALSE;
    });
}

void ShowProgressWindow(const ProgressStart& start) {
    HWND window = ::CreateDialogParamW(AppModule(), IDD_PROGRESS_DIALOG, nullptr, ProgressProcedure,
                                       reinterpret_cast<LPARAM>(&start));
    if (!window) return;
    progressWindow.store(window);
    ::ShowWindow(window, SW_SHOWNORMAL);
    // Only this window's messages: the thread has no other windows, and a
    // close request ends the loop whoever sent it.
    MSG msg;
    while (::IsWindow(window) && ::GetMessageW(&msg, window, 0, 0) > 0) {
        if (msg.message == WM_CLOSE) break;
        if (!::IsDialogMessageW(window, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    progressWindow.store(nullptr);
    if (::IsWindow(window)) ::DestroyWindow(window);
}

void RunProgressWindow(std::unique_ptr<ProgressStart> start) {
    shared::GuardThreadEntry([&] { ShowProgressWindow(*start); });
}

void JoinedThread::Start(std::unique_ptr<ProgressStart> start) {
    thread_ = std::thread(RunProgressWindow, std::move(start));
}

void JoinProgressThread() {
    progressThread.Join();
}

}  // namespace

void StartProgress(const InstallerState& state) {
    std::lock_guard lock(threadMutex);
    if (progressThread.joinable()) {
        CloseProgress();
        JoinProgressThread();
    }
    auto start = std::make_unique<ProgressStart>();
    start->title = PackageCaption(state);
    start->text = state.progressText;
    start->showCode = state.progressCodeSwitch;
    done.store(false);
    try {
        progressThread.Start(std::move(start));
    } catch (...) {
        // Without a progress window the run goes on all the same.
    }
}

void CloseProgress() {
    done.store(true);
    if (HWND window = ProgressWindow()) ::PostMessageW(window, WM_CLOSE, 0, 0);
}

HWND ProgressWindow() {
    return progressWindow.load();
}

void FinishProgress() {
    std::lock_guard lock(threadMutex);
    CloseProgress();
    JoinProgressThread();
}

ProgressThreadEnd::~ProgressThreadEnd() {
    try {
        FinishProgress();
    } catch (...) {
        // A join that fails leaves nothing to wait for.
    }
}

}  // namespace installer::app
