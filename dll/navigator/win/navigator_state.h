// The process-wide state of the Navigator entries and the terminal info
// labels. Process attach creates it (navigator_attach.cpp) before any export
// can run, and nothing destroys it.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "dll/core/win/process_lock.h"
#include "dll/navigator/navigator_rules.h"

namespace halden::navigator {

// Navigator entries and terminal info labels share one lock; the flag records
// that a terminal info label has been shown in this process.
ProcessLock& NavigatorLock();
std::atomic<bool>& TerminalInfoShown();

// The entries added by AddToNavigator.
EntryList& Entries();

// Texts that the terminal may read at any later time (the name a posted
// start request points to, the address a link panel reads): kept until the
// process ends. Returns the text's characters.
const char* KeepForProcess(std::shared_ptr<const std::string> text);

}  // namespace halden::navigator
