// What the library does when a process loads and unloads it. Both run under
// the loader lock: nothing here loads a library, starts or waits for a
// thread, or sends a message to another thread.
#pragma once

#include <windows.h>

namespace halden {

// False makes the loader refuse the library.
bool AttachToProcess(HINSTANCE instance) noexcept;
void DetachFromProcess() noexcept;

}  // namespace halden
