#include "installer/discovery/win/terminal_processes.h"

#include <tlhelp32.h>

#include <cstring>

#include "shared/win/unique_handle.h"

namespace installer::discovery {
namespace {

std::string FirstModulePath(DWORD processId) {
    shared::win::UniqueHandle snapshot(
        ::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, processId));
    if (!snapshot) return {};
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    if (!::Module32First(snapshot.get(), &module)) return {};
    char narrow[MAX_PATH] = {};
    ::WideCharToMultiByte(CP_ACP, 0, module.szExePath, -1, narrow, MAX_PATH, nullptr, nullptr);
    return narrow;
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK TakeTerminalWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId) return TRUE;
    char className[256] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (!std::strstr(className, "MetaTrader")) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

std::vector<RunningTerminal> RunningTerminals() {
    std::vector<RunningTerminal> terminals;
    shared::win::UniqueHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return terminals;
    PROCESSENTRY32 process{};
    process.dwSize = sizeof process;
    for (BOOL more = ::Process32First(snapshot.get(), &process); more;
         more = ::Process32Next(snapshot.get(), &process)) {
        if (::lstrcmpiW(process.szExeFile, L"terminal.exe") != 0) continue;
        terminals.push_back({process.th32ProcessID, FirstModulePath(process.th32ProcessID)});
    }
    return terminals;
}

HWND TerminalWindowOfProcess(DWORD processId) {
    WindowSearch search{processId, nullptr};
    ::EnumWindows(TakeTerminalWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace installer::discovery
