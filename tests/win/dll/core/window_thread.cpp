#include "tests/win/dll/core/window_thread.h"

#include <exception>
#include <future>
#include <stdexcept>

namespace core_test {
namespace {

constexpr UINT kRunWork = WM_APP + 1;

struct Job {
    const std::function<void()>* work;
    std::exception_ptr error;
};

LRESULT CALLBACK DispatcherProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunWork) {
        auto* job = reinterpret_cast<Job*>(lParam);
        try {
            (*job->work)();
        } catch (...) {
            job->error = std::current_exception();
        }
        return 1;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

WindowThread::WindowThread() {
    std::promise<HWND> ready;
    std::future<HWND> dispatcher = ready.get_future();
    thread_ = std::thread([&ready] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DispatcherProcedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"CoreTestDispatcher";
        ::RegisterClassW(&windowClass);  // a second thread finds it registered
        HWND window = ::CreateWindowExW(0, L"CoreTestDispatcher", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                        nullptr, windowClass.hInstance, nullptr);
        ready.set_value(window);
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (window) ::DestroyWindow(window);
    });
    if (dispatcher.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        throw std::runtime_error("window thread did not start");
    }
    dispatcher_ = dispatcher.get();
    if (!dispatcher_) throw std::runtime_error("window thread has no dispatcher window");
}

WindowThread::~WindowThread() {
    ::PostMessageW(dispatcher_, WM_QUIT, 0, 0);
    if (thread_.joinable()) thread_.join();
}

void WindowThread::Run(const std::function<void()>& work) {
    Job job{&work, nullptr};
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(dispatcher_, kRunWork, 0, reinterpret_cast<LPARAM>(&job),
                               SMTO_NORMAL, 10000, &result)) {
        throw std::runtime_error("window thread did not answer");
    }
    if (job.error) std::rethrow_exception(job.error);
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!done()) {
        ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                    QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return true;
}

}  // namespace core_test
