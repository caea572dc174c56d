// The in-process server's module-wide state: the count of live objects and
// server locks that DllCanUnloadNow answers from, and the module lock that
// guards the server's own module-wide data. The module object is built on
// first use, at the latest while the library is attached; when it could not
// create its lock the library refuses to be loaded (process_attach.cpp).
#pragma once

#include <atomic>

#include "dll/core/win/process_lock.h"

namespace halden {

class ComModule {
  public:
    static ComModule& Instance() noexcept;

    bool LockCreated() const noexcept { return lock_.created(); }
    ProcessLock& lock() noexcept { return lock_; }

    // One per live object and per IClassFactory::LockServer(TRUE).
    long AddLock() noexcept { return ++locks_; }
    long ReleaseLock() noexcept { return --locks_; }
    long LockCount() const noexcept { return locks_.load(); }

  private:
    ComModule() noexcept { lock_.Create(); }
    ProcessLock lock_;
    std::atomic<long> locks_{0};
};

}  // namespace halden
