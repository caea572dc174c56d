// The progress window: a small modeless window on a thread of its own that
// shows what the run is doing while the main thread works. One exists at a
// time; it owns the messages about files in use (install_message_boxes.h)
// so that they stay in front of it.
#pragma once

#include <windows.h>

#include "installer/app/installer_state.h"

namespace installer::app {

// Clears the done signal and starts the progress thread with the state's
// progress text and code switch. A window still open from an earlier start
// is closed first, so two never exist together.
void StartProgress(const InstallerState& state);

// Sets the done signal and asks the window to close; the window is gone at
// its next timer tick at the latest, also when it did not exist yet.
void CloseProgress();

// Closes the window and waits until its thread has ended (end of a run,
// tests).
void FinishProgress();

// Calls FinishProgress when the scope ends, also when it ends by an
// exception, so that no run leaves the progress thread behind.
class ProgressThreadEnd {
  public:
    ProgressThreadEnd() = default;
    ~ProgressThreadEnd();
    ProgressThreadEnd(const ProgressThreadEnd&) = delete;
    ProgressThreadEnd& operator=(const ProgressThreadEnd&) = delete;
};

// The window while it exists, else null. The progress thread sets it once
// its window exists and clears it when the window closes; other threads only
// read it.
HWND ProgressWindow();

inline constexpr wchar_t kShowProgressCodeProperty[] = L"ShowProgressBar";

}  // namespace installer::app
