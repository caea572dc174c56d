#include "dll/exchange/win/property_locks.h"

namespace halden::exchange {
namespace {

ProcessLock g_globalPropertyLock;

}  // namespace

ProcessLock& GlobalPropertyLock() {
    return g_globalPropertyLock;
}

ProcessLock& PanelPropertyLock() {
    // The first caller creates it; later callers wait for that to finish.
    static ProcessLock lock;
    static const bool created = lock.Create();
    (void)created;
    return lock;
}

}  // namespace halden::exchange
