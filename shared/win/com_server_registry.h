// Registration of a COM server's class below the machine's or the current
// user's classes root, with the type library embedded in the server's module.
#pragma once

#include <windows.h>

#include <string>

#include "shared/com_registration_plan.h"

namespace shared::win {

// Writes the class's entries for the server at `modulePath`, then registers
// the module's type library. Returns the HRESULT of the first step that
// failed; what was written before it stays for the caller to undo.
HRESULT RegisterComServer(RegistrationScope scope, const ComClassIdentity& identity,
                          const std::wstring& modulePath);

// Deletes the class's trees and unregisters the type library of `modulePath`.
// Removing what is not registered succeeds.
HRESULT UnregisterComServer(RegistrationScope scope, const ComClassIdentity& identity,
                            const std::wstring& modulePath);

}  // namespace shared::win
