#include "shared/win/file_bytes.h"
#include "tests/win/dll/exchange/terminal_fixture.h"

#include <stdexcept>

#include "shared/win/unique_handle.h"
#include "tests/support/halden_library.h"

namespace exchange_test {

TopLevelWindow::TopLevelWindow(const wchar_t* className, const wchar_t* title) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    ::RegisterClassW(&windowClass);  // fails harmlessly when already registered
    window_ = ::CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
    if (!window_) throw std::runtime_error("cannot create window");
}

TopLevelWindow::~TopLevelWindow() {
    ::DestroyWindow(window_);
}

standin::TerminalOptions QuietTerminal() {
    standin::TerminalOptions options;
    options.writeFolderFiles = false;
    options.visible = false;
    return options;
}

std::wstring ConfigFolder::TerminalFolder() {
    return test_support::BinFolder();
}

ConfigFolder::ConfigFolder() : path_(TerminalFolder() + L"config\\") {
    created_ = ::CreateDirectoryW(path_.c_str(), nullptr) != FALSE;
}

ConfigFolder::~ConfigFolder() {
    for (const std::wstring& file : tracked_) ::DeleteFileW(file.c_str());
    if (created_) ::RemoveDirectoryW(path_.c_str());
}

std::wstring ConfigFolder::Track(const std::wstring& relativeToTerminal) {
    tracked_.push_back(TerminalFolder() + relativeToTerminal);
    return tracked_.back();
}

void ConfigFolder::Write(const std::wstring& name, const std::string& bytes) {
    WriteWholeFile(Track(L"config\\" + name), bytes);
}

std::string ConfigFolder::Read(const std::wstring& name) const {
    return ReadWholeFile(Path(name));
}

bool ConfigFolder::Exists(const std::wstring& name) const {
    return ::GetFileAttributesW(Path(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void ConfigFolder::SetLastWrite(const std::wstring& name, LONGLONG secondsFromNow) {
    shared::win::UniqueHandle file(::CreateFileW(Path(name).c_str(), FILE_WRITE_ATTRIBUTES,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, 0, nullptr));
    if (!file) throw std::runtime_error("cannot open file to date it");
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER value{{now.dwLowDateTime, now.dwHighDateTime}};
    value.QuadPart += secondsFromNow * 10'000'000;
    FILETIME when{value.LowPart, value.HighPart};
    if (!::SetFileTime(file.get(), nullptr, nullptr, &when)) {
        throw std::runtime_error("cannot date file");
    }
}

std::string ReadWholeFile(const std::wstring& path) {
    auto bytes = shared::win::ReadFileBytes(path, FILE_SHARE_READ);
    if (!bytes) throw std::runtime_error("cannot read file");
    return *bytes;
}

void WriteWholeFile(const std::wstring& path, const std::string& bytes) {
    if (!shared::win::ReplaceFileBytes(path, bytes)) throw std::runtime_error("cannot write file");
}

}  // namespace exchange_test
