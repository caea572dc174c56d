// Registration of Halden's COM class and type library, for the machine or for
// the current user.
#pragma once

#include <windows.h>

namespace halden::com {

enum class RegistrationScope { kMachine, kUser };

// Both return the HRESULT of the first step that failed.
HRESULT RegisterServer(RegistrationScope scope);
// Removing what is not registered succeeds.
HRESULT UnregisterServer(RegistrationScope scope);

}  // namespace halden::com
