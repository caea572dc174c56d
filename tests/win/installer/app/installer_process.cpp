#include "shared/win/file_bytes.h"
#include "tests/win/installer/app/installer_process.h"

#include <shlobj.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/support/system_code_page.h"

namespace app_test {

std::string Narrow(const std::wstring& wide) {
    return test_support::SystemCodePageText(wide);
}
std::wstring Wide(const std::string& narrow) {
    return test_support::WideFromSystemCodePage(narrow);
}

std::wstring WithoutSlash(std::wstring folder) {
    while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    return folder;
}

namespace {

void WriteWholeFile(const std::wstring& path, const std::string& bytes) {
    shared::win::CreateParentFolders(path);
    if (!shared::win::ReplaceFileBytes(path, bytes)) {
        throw std::runtime_error("cannot write " + Narrow(path));
    }
}

std::string ReadWholeFile(const std::wstring& path) {
    return shared::win::ReadFileBytes(path).value_or("");
}

void CopyProgram(const wchar_t* name, const std::wstring& folder) {
    const std::wstring from = test_support::BinFolder() + name;
    if (!::CopyFileW(from.c_str(), (folder + name).c_str(), FALSE)) {
        throw std::runtime_error("cannot copy " + Narrow(from));
    }
}

}  // namespace

PackageFolder::PackageFolder(const std::string& script)
    : folder_(std::make_unique<test_support::TempFolder>()) {
    CopyProgram(L"Tarnwick.exe", folder_->path());
    folder_->WriteFile(L"install.ini", script);
}

void PackageFolder::Write(const std::wstring& relative, const std::string& bytes) const {
    folder_->WriteFile(relative, bytes);
}

CopyFolder::CopyFolder(const std::wstring& root, const std::wstring& name, Kind kind)
    : path_(WithoutSlash(root) + L"\\" + name) {
    test_support::RemoveTree(path_);
    ::CreateDirectoryW(path_.c_str(), nullptr);
    ::CreateDirectoryW((path_ + L"\\config").c_str(), nullptr);
    if (kind == Kind::Mt4) WriteWholeFile(path_ + L"\\terminal.chm", "help");
    if (kind == Kind::Mt5) ::CreateDirectoryW((path_ + L"\\MQL5").c_str(), nullptr);
}

CopyFolder::~CopyFolder() {
    test_support::RemoveTree(path_);
}

bool CopyFolder::Has(const std::wstring& relative) const {
    return ::GetFileAttributesW((path_ + L"\\" + relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string CopyFolder::Read(const std::wstring& relative) const {
    return ReadWholeFile(path_ + L"\\" + relative);
}

std::optional<std::wstring> CopyFolder::TerminalSetting(const wchar_t* key) const {
    wchar_t value[256];
    const std::wstring file = path_ + L"\\config\\terminal.ini";
    ::GetPrivateProfileStringW(L"Settings", key, L"\x01", value, 256, file.c_str());
    if (value[0] == L'\x01') return std::nullopt;
    return std::wstring(value);
}

std::wstring ProgramFilesFolder() {
    wchar_t folder[MAX_PATH];
    ::SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, folder);
    return folder;
}

RunningTerminal::RunningTerminal(const CopyFolder& copy, long long account)
    : folder_(copy.path() + L"\\"),
      logPath_(folder_ + L"standin.log"),
      stopPath_(folder_ + L"standin.stop") {
    CopyProgram(L"terminal.exe", folder_);
    std::wstring command = L"\"" + folder_ + L"terminal.exe\" --account " +
                           std::to_wstring(account) +
                           L" --no-files --timeout-ms 60000 --position 900,0,300,200 --log \"" +
                           logPath_ + L"\" --stop-file \"" + stopPath_ + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder_.c_str(), &startup, &started)) {
        throw std::runtime_error("cannot start the stand-in terminal");
    }
    process_.reset(started.hProcess);
    shared::win::UniqueHandle thread(started.hThread);
    processId_ = started.dwProcessId;
    // Ready once it has logged its start.
    for (int i = 0; i < 400 && Log().empty(); ++i) ::Sleep(25);
}

RunningTerminal::~RunningTerminal() {
    WriteWholeFile(stopPath_, "");
    if (::WaitForSingleObject(process_.get(), 10000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process_.get(), 1);
        ::WaitForSingleObject(process_.get(), 5000);
    }
}

std::vector<standin::LogEntry> RunningTerminal::Log() const {
    std::vector<standin::LogEntry> entries;
    std::istringstream lines(ReadWholeFile(logPath_));
    std::string line;
    while (std::getline(lines, line)) {
        if (auto entry = standin::ParseLogLine(line)) entries.push_back(*entry);
    }
    return entries;
}

std::optional<standin::LogEntry> RunningTerminal::WaitForInternalMessage(
    std::uint32_t code, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        for (const standin::LogEntry& entry : Log()) {
            if (entry.message == "MetaTrader4_Internal_Message" && entry.wParam == code) {
                return entry;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        ::Sleep(20);
    }
}

InstallerRun::InstallerRun(const PackageFolder& package, const std::wstring& commandTail) {
    std::wstring command = L"\"" + package.program() + L"\"";
    if (!commandTail.empty()) command += L" " + commandTail;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Started from its package folder, as a double click does.
    if (!::CreateProcessW(package.program().c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                          nullptr, package.path().c_str(), &startup, &started)) {
        throw std::runtime_error("cannot start the installer");
    }
    process_.reset(started.hProcess);
    shared::win::UniqueHandle thread(started.hThread);
    processId_ = started.dwProcessId;
}

InstallerRun::~InstallerRun() {
    if (::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_.get(), 99);
        ::WaitForSingleObject(process_.get(), 5000);
    }
}

std::optional<DWORD> InstallerRun::WaitForExit(std::chrono::milliseconds timeout) {
    if (::WaitForSingleObject(process_.get(), DWORD(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process_.get(), &code);
    return code;
}

}  // namespace app_test
