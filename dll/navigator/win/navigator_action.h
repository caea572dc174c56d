// Carrying out an entry's action text on a thread of its own, so that the
// terminal's window thread, which delivers the double-click, is never held
// up by a new chart being opened or by the shell.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace halden::navigator {

// Starts the thread; false when it could not be started.
bool StartAction(std::shared_ptr<const std::string> actionText) noexcept;

// The action itself, on the calling thread (the thread body; tests call it
// directly).
void CarryOutAction(const std::shared_ptr<const std::string>& actionText);

// The messages of a failed action.
inline constexpr char kActionFailedMessage[] = "Unable to carry out the action";
inline constexpr char kNoNewChartMessage[] = "Unable to open a new chart to carry out the action";
inline constexpr char kInvalidItemMessage[] = "Invalid item definition";
// A warning box with no owner and the terminal's caption.
void ShowActionMessage(const char* text) noexcept;

// Opens a document, program or address with the shell's "open" verb in a
// normal window; false when the shell reports failure. Tests may put
// another opener in place of the shell.
using ShellOpener = bool (*)(const std::wstring& target);
bool OpenWithShell(const std::wstring& target) noexcept;
void SetShellOpener(ShellOpener opener) noexcept;  // null: the shell again

// Five presses of the Enter key into the system's input queue, 100 ms apart.
void PressEnter() noexcept;

}  // namespace halden::navigator
