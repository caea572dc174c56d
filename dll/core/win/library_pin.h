// The MQL4 runtime unloads an imported library when the last program that
// imported it stops, but Halden's threads and window procedures outlive the
// program that started them. The library therefore keeps itself mapped for
// the life of the process.
#pragma once

#include <windows.h>

namespace halden {

// This library's module handle (set while the library is attached).
HMODULE ThisModule() noexcept;
void SetThisModule(HMODULE module) noexcept;

// Keeps the module mapped until the process ends without loading anything,
// which makes it safe while the loader lock is held (process attach).
bool PinModuleForProcessLifetime(HMODULE module) noexcept;

// Called before an export first starts a thread or installs a window
// procedure: loads the library's own file by its full path once per process.
// True when the library is pinned (now or earlier).
bool PinLibrary() noexcept;
bool IsLibraryPinned() noexcept;

}  // namespace halden
