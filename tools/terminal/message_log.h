// The terminal's message log: kept in memory for tests in the same process
// and, when a path is given, appended to a file line by line as it happens.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shared/win/unique_handle.h"
#include "tools/terminal/log_line.h"

namespace standin {

class MessageLog {
  public:
    MessageLog() = default;
    // Appends to the file, creating it (and nothing above it) when missing.
    void OpenFile(const std::wstring& path);

    void Append(LogEntry entry);  // stamps the time when it is empty
    std::vector<LogEntry> Entries() const;
    std::size_t size() const;

    // The first entry at or after `from` that matches, waiting up to
    // `timeoutMs` for it to arrive.
    std::optional<LogEntry> WaitFor(const std::function<bool(const LogEntry&)>& match,
                                    DWORD timeoutMs, std::size_t from = 0) const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<LogEntry> entries_;
    shared::win::UniqueHandle file_;
};

std::string CurrentClockTime();

}  // namespace standin
