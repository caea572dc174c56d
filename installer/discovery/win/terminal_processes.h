// Running terminal.exe processes and their windows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace installer::discovery {

struct RunningTerminal {
    DWORD processId;
    std::string modulePath;  // full path of the process's first module
};

// Every process whose executable file name is "terminal.exe" (any case).
std::vector<RunningTerminal> RunningTerminals();

// The first top-level window of the process whose class name contains
// "MetaTrader" (case-sensitive); null when there is none.
HWND TerminalWindowOfProcess(DWORD processId);

}  // namespace installer::discovery
