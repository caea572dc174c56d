// Reading and pressing the top-level windows of any process: what a dialog
// shows, finding a window by caption and class, pressing a button.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dialog_script.h"

namespace test_support {

struct DialogControl {
    int id = 0;
    std::wstring className;
    std::wstring text;
    DWORD style = 0;
    bool visible = false;
};

struct DialogRecord {
    int sequence = -1;  // order of appearance within one UiDriver, from 0
    HWND window = nullptr;
    HWND owner = nullptr;
    DWORD processId = 0;
    DWORD threadId = 0;
    std::wstring caption;
    // The visible static texts, one line each; for a message box, its message
    // (control 0xFFFF).
    std::wstring text;
    IconKind icon = IconKind::None;
    bool iconRead = true;               // false: the dialog's process did not tell (icon is Other)
    std::vector<DialogButton> buttons;  // visible push buttons, in tab order
    std::vector<DialogControl> controls;  // every child window, in tab order
    bool expected = false;                // taken by an expectation of the script
    std::optional<int> pressed;           // the button id the driver pressed
    std::chrono::steady_clock::time_point seenAt{};
};

// A readable summary for test failure messages.
std::wstring Describe(const DialogRecord& dialog);
std::wstring Describe(const std::vector<DialogRecord>& dialogs);

// Reads a dialog as it stands. Control texts are read with time-limited sent
// messages, so a dialog whose thread does not answer costs at most a second
// per control and never blocks.
DialogRecord ReadDialog(HWND dialog);

// The icon of a dialog of any process (see dialog_icon.h). Empty when the
// dialog's thread did not answer in time or the hook library is missing.
std::optional<IconKind> ReadDialogIcon(HWND dialog);

struct WindowMatch {
    std::optional<std::wstring> caption{};    // the whole caption
    std::optional<std::wstring> className{};  // e.g. L"#32770"
    bool visibleOnly = true;
};

// The first top-level window of the process that matches, or null.
HWND FindTopLevelWindow(DWORD processId, const WindowMatch& match);
// Waits for such a window, dispatching the calling thread's messages while
// it waits so that windows of the calling thread keep working. Null after the
// time-out.
HWND WaitForTopLevelWindow(DWORD processId, const WindowMatch& match,
                           std::chrono::milliseconds timeout);

enum class PressMethod {
    Command,  // post WM_COMMAND with the id, as the button itself would
    Click,    // post BM_CLICK to the button (falls back to Command without one)
};
// Posts, never sends: pressing may start a nested modal loop in the dialog's
// thread, and a sent message would wait for that loop to end.
bool PressButton(HWND dialog, int id, PressMethod method = PressMethod::Command);

// Waits up to the time-out for ready() to hold, dispatching the calling
// thread's messages meanwhile; checks again whenever `wake` is signalled.
bool PumpUntil(HANDLE wake, std::chrono::milliseconds timeout, const auto& ready) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (ready()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return ready();
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        ::MsgWaitForMultipleObjects(wake ? 1 : 0, wake ? &wake : nullptr, FALSE,
                                    static_cast<DWORD>(std::min<long long>(left.count(), 20)),
                                    QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {  // not ours to take: leave it for the loop above
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return ready();
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

}  // namespace test_support
