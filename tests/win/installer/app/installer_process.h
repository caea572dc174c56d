// Running the installer program as the user does: a package folder with the
// program and its install.ini, terminal copies to install into, running
// stand-in terminals, and the program as a child process under a time limit.
#pragma once

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/win/unique_handle.h"
#include "tests/support/temp_folder.h"
#include "tools/terminal/log_line.h"

namespace app_test {

using namespace std::chrono_literals;

std::string Narrow(const std::wstring& wide);  // system code page
std::wstring Wide(const std::string& narrow);
std::wstring WithoutSlash(std::wstring folder);

// A package: Tarnwick.exe copied in beside its install.ini, which it reads
// from its own folder, and whatever package files the test adds.
class PackageFolder {
  public:
    explicit PackageFolder(const std::string& script);
    void Write(const std::wstring& relative, const std::string& bytes) const;
    std::wstring path() const { return folder_->path(); }  // ends with "\"
    std::wstring program() const { return folder_->path() + L"Tarnwick.exe"; }

  private:
    std::unique_ptr<test_support::TempFolder> folder_;
};

// A terminal copy folder: the help file that marks a MetaTrader 4 copy (or
// an MQL5 folder for MetaTrader 5) and a config folder.
class CopyFolder {
  public:
    enum class Kind { Mt4, Mt5, NotACopy };
    // Below `root` (a temporary folder or Program Files).
    CopyFolder(const std::wstring& root, const std::wstring& name, Kind kind = Kind::Mt4);
    ~CopyFolder();
    CopyFolder(const CopyFolder&) = delete;
    CopyFolder& operator=(const CopyFolder&) = delete;

    const std::wstring& path() const { return path_; }  // without trailing "\"
    std::string narrow() const { return Narrow(path_); }
    bool Has(const std::wstring& relative) const;
    std::string Read(const std::wstring& relative) const;
    // A value of the copy's config\terminal.ini; none when missing.
    std::optional<std::wstring> TerminalSetting(const wchar_t* key) const;

  private:
    std::wstring path_;
};

// The 32-bit Program Files folder that the installer scans.
std::wstring ProgramFilesFolder();

// A stand-in terminal running from a copy folder (terminal.exe copied in),
// logging the messages it receives to a file.
class RunningTerminal {
  public:
    RunningTerminal(const CopyFolder& copy, long long account);
    ~RunningTerminal();  // asks it to stop and waits
    RunningTerminal(const RunningTerminal&) = delete;
    RunningTerminal& operator=(const RunningTerminal&) = delete;

    DWORD processId() const { return processId_; }
    std::vector<standin::LogEntry> Log() const;
    // Waits for a log entry of the registered terminal message with this code.
    std::optional<standin::LogEntry> WaitForInternalMessage(
        std::uint32_t code, std::chrono::milliseconds timeout) const;

  private:
    std::wstring folder_;
    std::wstring logPath_;
    std::wstring stopPath_;
    shared::win::UniqueHandle process_;
    DWORD processId_ = 0;
};

// The installer as a child process; ended by force when still running when
// the test leaves it.
class InstallerRun {
  public:
    InstallerRun(const PackageFolder& package, const std::wstring& commandTail);
    ~InstallerRun();
    InstallerRun(const InstallerRun&) = delete;
    InstallerRun& operator=(const InstallerRun&) = delete;

    DWORD processId() const { return processId_; }
    // The exit code, or none when the program is still running after the
    // time-out.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = 20s);

  private:
    shared::win::UniqueHandle process_;
    DWORD processId_ = 0;
};

// The text of an installer message as the program shows it.
inline constexpr wchar_t kSuccessText[] =
    L"The software has been successfully installed.\r\n\r\nActive copies of MetaTrader may "
    L"need to be restarted for the changes to appear in the Navigator.";
inline constexpr wchar_t kErrorText[] = L"Installation of the software was not successful.";

}  // namespace app_test
