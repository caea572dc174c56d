// A process-wide lock that the library creates at a point of its own
// choosing (mostly while it is being attached), so the moment of creation is
// explicit rather than left to the order of static constructors. Re-entrant,
// and usable with std::lock_guard / std::unique_lock / std::scoped_lock.
// It lives as long as the process: threads of the library may still be inside
// it while the process ends, so it is deleted only when asked to.
#pragma once

#include <windows.h>

namespace halden {

class ProcessLock {
  public:
    ProcessLock() = default;
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    ~ProcessLock() = default;

    // False when the system could not create it; the lock is then unusable.
    bool Create() noexcept {
        if (created_) return true;
        created_ = ::InitializeCriticalSectionAndSpinCount(&section_, 0) != FALSE;
        return created_;
    }
    void Delete() noexcept {
        if (!created_) return;
        created_ = false;
        ::DeleteCriticalSection(&section_);
    }
    bool created() const noexcept { return created_; }

    void lock() noexcept { ::EnterCriticalSection(&section_); }
    void unlock() noexcept { ::LeaveCriticalSection(&section_); }
    bool try_lock() noexcept { return ::TryEnterCriticalSection(&section_) != FALSE; }

  private:
    CRITICAL_SECTION section_{};
    bool created_ = false;
};

}  // namespace halden
