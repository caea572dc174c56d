// Registration of Halden's COM class and type library, for the machine or for
// the current user.
#pragma once

#include <windows.h>

#include "shared/com_registration_plan.h"

namespace halden::com {

using shared::RegistrationScope;

// Both return the HRESULT of the first step that failed.
HRESULT RegisterServer(RegistrationScope scope);
// Removing what is not registered succeeds.
HRESULT UnregisterServer(RegistrationScope scope);

}  // namespace halden::com
