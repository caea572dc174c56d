// The installer as a COM local server of its page object: registration
// switches on the command line, otherwise the server's start-up and its
// message loop.
#pragma once

#include <windows.h>

#include <string_view>

#include "shared/com_registration_plan.h"

namespace installer::app {

using shared::RegistrationScope;

// Class, identifiers and type library below HKLM (or HKCU) Software\Classes.
HRESULT RegisterScriptServer(RegistrationScope scope);
HRESULT UnregisterScriptServer(RegistrationScope scope);

// Registers or unregisters when the command line names a switch and returns
// the outcome as exit code (0 on success). Otherwise offers the class to COM
// and runs the thread's message loop until its quit message; exit code 0.
int RunComServer(std::wstring_view commandLine);

}  // namespace installer::app
