// A program that asks for its inputs to be confirmed shows, as the terminal
// shows it, a window titled with the program's name and an OK button
// (control 1); OK closes it. It is modeless: the terminal goes on serving
// its windows, and the program starts once it is confirmed.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace standin {

// On the calling (UI) thread, owned by `owner`; `confirmed` runs once, when
// OK is pressed. Null when the window could not be made.
HWND ShowProgramConfirmation(HWND owner, const std::string& programName,
                             std::function<void()> confirmed);

}  // namespace standin
