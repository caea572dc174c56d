// A window procedure for tests that records what reaches it and passes every
// message on through the common forwarding rule.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace core_test {

struct RecordedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Messages recorded since the last Clear, in arrival order.
std::vector<RecordedMessage> RecordedMessages();
void ClearRecordedMessages();

// Records application messages (WM_USER and above) and WM_SETTEXT, then
// forwards.
LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A second procedure that forwards without recording.
LRESULT CALLBACK PassingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Waits (without pumping this thread) until the recorded messages satisfy
// done, at most timeoutMs.
bool WaitForRecorded(const std::function<bool(const std::vector<RecordedMessage>&)>& done,
                     DWORD timeoutMs = 5000);

}  // namespace core_test
