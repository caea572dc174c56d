// terminal.exe as another process finds it: a running "terminal.exe" whose
// top-level window carries the account number, answering messages posted
// from outside and logging them to its file.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <sstream>
#include <vector>

#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/support/halden_library.h"
#include "tests/support/temp_folder.h"
#include "tests/win/tools/terminal/terminal_fixture.h"
#include "tools/terminal/log_line.h"

namespace terminal_test {
namespace {

constexpr DWORD kStartMs = 30000;

std::wstring TitleOf(HWND window) {
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, 256);
    return title;
}

struct WindowSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK TakeTerminalWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search->process || ClassOf(window).find(L"MetaTrader") == std::wstring::npos) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

// The first top-level window of the process whose class holds "MetaTrader".
HWND TerminalWindowOf(DWORD process) {
    WindowSearch search{process, nullptr};
    ::EnumWindows(TakeTerminalWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct RunningProcess {
    std::wstring exeFile;
    std::wstring firstModule;
};

// The processes named terminal.exe, as the toolhelp snapshot lists them.
std::optional<RunningProcess> FindTerminalProcess(DWORD id) {
    shared::win::UniqueHandle processes(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(processes.get(), &entry); more;
         more = ::Process32NextW(processes.get(), &entry)) {
        if (entry.th32ProcessID != id || ::lstrcmpiW(entry.szExeFile, L"terminal.exe") != 0) {
            continue;
        }
        RunningProcess found{entry.szExeFile, L""};
        shared::win::UniqueHandle modules(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, id));
        MODULEENTRY32W module{};
        module.dwSize = sizeof module;
        if (::Module32FirstW(modules.get(), &module)) found.firstModule = module.szExePath;
        return found;
    }
    return std::nullopt;
}

class TerminalProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        std::wstring bin = test_support::BinFolder();
        ASSERT_TRUE(::CopyFileW((bin + L"terminal.exe").c_str(),
                                (folder_ / L"terminal.exe").c_str(), FALSE));
    }
    void TearDown() override {
        if (process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_.get(), 99);
            ::WaitForSingleObject(process_.get(), 5000);
        }
    }

    void Launch(const std::wstring& arguments) {
        std::wstring command = L"\"" + (folder_ / L"terminal.exe") + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        ASSERT_TRUE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                     folder_.path().c_str(), &startup, &info));
        ::CloseHandle(info.hThread);
        process_.reset(info.hProcess);
        processId_ = info.dwProcessId;
    }

    DWORD WaitForExit(DWORD timeoutMs) {
        if (::WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
        DWORD code = 0;
        ::GetExitCodeProcess(process_.get(), &code);
        return code;
    }

    HWND WaitForWindow() {
        for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < kStartMs; ::Sleep(50)) {
            HWND window = TerminalWindowOf(processId_);
            if (window && !TitleOf(window).empty()) return window;
            if (::WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }

    std::vector<standin::LogEntry> LogEntries() const {
        std::vector<standin::LogEntry> entries;
        std::istringstream lines(ReadSharedFile(folder_ / L"log.txt"));
        for (std::string line; std::getline(lines, line);) {
            if (auto entry = standin::ParseLogLine(line)) entries.push_back(*entry);
        }
        return entries;
    }

    std::optional<standin::LogEntry> WaitForLogText(const std::string& prefix) const {
        for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < kStartMs; ::Sleep(50)) {
            for (const auto& entry : LogEntries()) {
                if (entry.text.rfind(prefix, 0) == 0) return entry;
            }
        }
        return std::nullopt;
    }

    std::wstring LogOption() const { return L"--log \"" + (folder_ / L"log.txt") + L"\""; }

    test_support::TempFolder folder_;
    shared::win::UniqueHandle process_;
    DWORD processId_ = 0;
};

TEST_F(TerminalProcess, IsFoundAsARunningTerminalWithItsAccountInTheTitle) {
    Launch(L"--account 987654 " + LogOption() + L" --timeout-ms 60000");
    HWND window = WaitForWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(TitleOf(window).rfind(L"987654:", 0), 0u);

    auto process = FindTerminalProcess(processId_);
    ASSERT_TRUE(process);
    EXPECT_EQ(::lstrcmpiW(process->firstModule.c_str(), (folder_ / L"terminal.exe").c_str()), 0)
        << shared::win::WideToUtf8(process->firstModule);
    // A copy is recognised by its help file, which the terminal keeps in its folder.
    EXPECT_TRUE(folder_.Exists(L"terminal.chm"));

    // The installer's refresh request: the folder, without its backslash, as
    // a registered message name.
    std::wstring folder = process->firstModule.substr(0, process->firstModule.rfind(L'\\'));
    UINT internal = ::RegisterWindowMessageA("MetaTrader4_Internal_Message");
    UINT folderMessage = ::RegisterWindowMessageA(shared::win::WideToAnsi(folder).c_str());
    ASSERT_TRUE(::PostMessageW(window, internal, 12349, folderMessage));
    auto entry = WaitForLogText("navigator refreshed");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->target, "main");
    EXPECT_EQ(entry->lParam, folderMessage);

    ::PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForExit(kStartMs), 0u);
}

TEST_F(TerminalProcess, RunsItsScenarioAndLogsTheResult) {
    folder_.WriteFile(L"programs.txt", "GetComputerId() -> narrow\r\n");
    std::wstring dll = test_support::BinFolder() + L"Halden.dll";
    Launch(L"--dll \"" + dll + L"\" --scenario \"" + (folder_ / L"programs.txt") + L"\" " +
           LogOption() + L" --exit-when-done --timeout-ms 60000");
    EXPECT_EQ(WaitForExit(kStartMs), 0u);
    std::string expected =
        test_support::HaldenLibrary().Export<const char* __stdcall()>("GetComputerId")();
    auto entry = WaitForLogText("GetComputerId()");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text, "GetComputerId() -> narrow = \"" + expected + "\"");
    EXPECT_TRUE(WaitForLogText("scenario done"));
}

TEST_F(TerminalProcess, ExitCodesTellWhatWentWrong) {
    folder_.WriteFile(L"bad.txt", "GetComputerId(\r\n");
    struct Case {
        std::wstring arguments;
        DWORD code;
    };
    const Case cases[] = {
        {L"--bogus", 2},
        {L"--account", 2},
        {L"--scenario \"" + (folder_ / L"missing.txt") + L"\"", 4},
        {L"--scenario \"" + (folder_ / L"bad.txt") + L"\"", 4},
        {L"--dll \"" + (folder_ / L"none.dll") + L"\" --timeout-ms 20000", 3},
        {L"--timeout-ms 300", 5},
    };
    for (const Case& c : cases) {
        Launch(LogOption() + L" " + c.arguments);
        EXPECT_EQ(WaitForExit(kStartMs), c.code) << shared::win::WideToUtf8(c.arguments);
    }
}

TEST_F(TerminalProcess, StopFileEndsItCleanly) {
    Launch(LogOption() + L" --stop-file \"" + (folder_ / L"stop") + L"\" --timeout-ms 60000");
    ASSERT_TRUE(WaitForWindow());
    folder_.WriteFile(L"stop", "");
    EXPECT_EQ(WaitForExit(kStartMs), 0u);
    EXPECT_TRUE(WaitForLogText("stop file found"));
}

}  // namespace
}  // namespace terminal_test
