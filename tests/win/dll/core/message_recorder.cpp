#include "tests/win/dll/core/message_recorder.h"

#include <mutex>

#include "dll/core/win/window_subclass.h"

namespace core_test {
namespace {

std::mutex g_mutex;
std::vector<RecordedMessage> g_messages;

}  // namespace

std::vector<RecordedMessage> RecordedMessages() {
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_messages;
}

void ClearRecordedMessages() {
    std::lock_guard<std::mutex> guard(g_mutex);
    g_messages.clear();
}

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER || message == WM_SETTEXT) {
        std::lock_guard<std::mutex> guard(g_mutex);
        g_messages.push_back({window, message, wParam, lParam});
    }
    return halden::ForwardMessage(window, message, wParam, lParam);
}

LRESULT CALLBACK PassingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return halden::ForwardMessage(window, message, wParam, lParam);
}

bool WaitForRecorded(const std::function<bool(const std::vector<RecordedMessage>&)>& done,
                     DWORD timeoutMs) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!done(RecordedMessages())) {
        if (::GetTickCount64() >= deadline) return false;
        ::Sleep(10);
    }
    return true;
}

}  // namespace core_test
