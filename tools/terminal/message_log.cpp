#include "tools/terminal/message_log.h"

#include <chrono>
#include <stdexcept>

namespace standin {

std::string CurrentClockTime() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return FormatClockTime(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

void MessageLog::OpenFile(const std::wstring& path) {
    shared::win::UniqueHandle file(::CreateFileW(
        path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot open the log file");
    std::lock_guard lock(mutex_);
    file_ = std::move(file);
}

void MessageLog::Append(LogEntry entry) {
    if (entry.time.empty()) entry.time = CurrentClockTime();
    {
        std::lock_guard lock(mutex_);
        if (file_) {
            // One write per line, so that a reader never sees half a line.
            std::string line = FormatLogLine(entry) + "\r\n";
            DWORD written = 0;
            ::WriteFile(file_.get(), line.data(), DWORD(line.size()), &written, nullptr);
        }
        entries_.push_back(std::move(entry));
    }
    arrived_.notify_all();
}

std::vector<LogEntry> MessageLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t MessageLog::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::optional<LogEntry> MessageLog::WaitFor(const std::function<bool(const LogEntry&)>& match,
                                            DWORD timeoutMs, std::size_t from) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock lock(mutex_);
    std::size_t next = from;
    for (;;) {
        for (; next < entries_.size(); ++next) {
            if (match(entries_[next])) return entries_[next];
        }
        if (arrived_.wait_until(lock, deadline) == std::cv_status::timeout) {
            for (; next < entries_.size(); ++next) {
                if (match(entries_[next])) return entries_[next];
            }
            return std::nullopt;
        }
    }
}

}  // namespace standin
