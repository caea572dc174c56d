// The process-wide state of the Navigator entries and the terminal info
// labels. Process attach creates it (navigator_state.cpp) before any export
// can run, and nothing destroys it.
#pragma once

#include <atomic>

#include "dll/core/win/process_lock.h"

namespace halden::navigator {

// Navigator entries and terminal info labels share one lock; the flag records
// that a terminal info label has been shown in this process.
ProcessLock& NavigatorLock();
std::atomic<bool>& TerminalInfoShown();

}  // namespace halden::navigator
