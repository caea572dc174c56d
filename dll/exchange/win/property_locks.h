// The process-wide locks of the global and the per-panel property stores.
// Each guards only its own store.
#pragma once

#include "dll/core/win/process_lock.h"

namespace halden::exchange {

// Global property store; created by process attach (exchange_attach.cpp)
// before any export can run.
ProcessLock& GlobalPropertyLock();

// Per-panel property store; created by the first call, from any thread.
ProcessLock& PanelPropertyLock();

}  // namespace halden::exchange
