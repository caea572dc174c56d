// A stand-in terminal started in the test's own process, with its folder in
// a fresh temporary folder, and helpers that post a message and wait for the
// terminal to log it.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/support/temp_folder.h"
#include "tools/terminal/terminal.h"

namespace terminal_test {

inline constexpr DWORD kWaitMs = 5000;

inline std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, 256);
    return name;
}

inline std::string TextOf(HWND window) {
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    return shared::win::WideToUtf8(text);
}

// Reads a file that its writer keeps open, as a log is.
inline std::string ReadSharedFile(const std::wstring& path) {
    shared::win::UniqueHandle file(::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, 0, nullptr));
    if (!file) return {};
    std::string bytes(::GetFileSize(file.get(), nullptr), '\0');
    DWORD read = 0;
    ::ReadFile(file.get(), bytes.data(), DWORD(bytes.size()), &read, nullptr);
    bytes.resize(read);
    return bytes;
}

using Match = std::function<bool(const standin::LogEntry&)>;

inline Match TextIs(std::string text) {
    return [text](const standin::LogEntry& entry) { return entry.text == text; };
}

inline Match TextStartsWith(std::string text) {
    return [text](const standin::LogEntry& entry) { return entry.text.rfind(text, 0) == 0; };
}

class StandInTest : public ::testing::Test {
  protected:
    standin::TerminalOptions Options() const {
        standin::TerminalOptions options;
        options.folder = shared::win::WideToUtf8(folder_.path());
        return options;
    }

    standin::Terminal& Start() { return Start(Options()); }
    standin::Terminal& Start(standin::TerminalOptions options) {
        terminal_ = std::make_unique<standin::Terminal>(std::move(options));
        return *terminal_;
    }
    standin::Terminal& terminal() { return *terminal_; }
    const standin::TerminalWindows& windows() { return terminal_->windows(); }

    // Posts the message and waits for the first log entry after it that
    // matches; nothing when none arrives in time.
    std::optional<standin::LogEntry> PostAndWait(HWND target, UINT message, WPARAM wParam,
                                                 LPARAM lParam, const Match& match) {
        std::size_t from = terminal_->LogSize();
        if (!::PostMessageW(target, message, wParam, lParam)) return std::nullopt;
        return terminal_->WaitForLog(match, kWaitMs, from);
    }
    std::optional<standin::LogEntry> SendAndFind(HWND target, UINT message, WPARAM wParam,
                                                 LPARAM lParam, const Match& match) {
        std::size_t from = terminal_->LogSize();
        ::SendMessageW(target, message, wParam, lParam);
        return terminal_->WaitForLog(match, kWaitMs, from);
    }

    test_support::TempFolder folder_;
    std::unique_ptr<standin::Terminal> terminal_;
};

}  // namespace terminal_test
