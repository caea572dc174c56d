// The installer's program entry: one run from start to end.
#pragma once

#include <string_view>

namespace installer::app {

// `commandTail` is the command-line text after the program name, unchanged
// (a copy folder when it names one); `wholeCommandLine` is what the COM
// server start-up examines for its switches. Returns the exit code.
int RunInstaller(std::wstring_view commandTail, std::wstring_view wholeCommandLine);

}  // namespace installer::app
