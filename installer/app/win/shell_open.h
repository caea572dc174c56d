// Opening an address in the user's default browser. Every page the
// installer hands to the shell goes through here, so tests can see what
// would have been opened without starting a browser.
#pragma once

#include <functional>
#include <string>

namespace installer::app {

using ShellOpener = std::function<void(const std::wstring& url)>;

// The shell's "open" verb, shown normally, with no owner; unless replaced.
void OpenWithShell(const std::wstring& url);

// Replaces the opener for the process (none restores the shell) and gives
// back the one before. Main thread only.
ShellOpener ReplaceShellOpener(ShellOpener opener);

}  // namespace installer::app
