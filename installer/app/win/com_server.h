// The installer as a COM local server of its page object: registration
// switches on the command line, otherwise the server's start-up and its
// message loop.
#pragma once

#include <windows.h>

#include <string_view>

namespace installer::app {

enum class RegistrationScope { Machine, User };

// Class, identifiers and type library below HKLM (or HKCU) Software\Classes.
HRESULT RegisterScriptServer(RegistrationScope scope);
HRESULT UnregisterScriptServer(RegistrationScope scope);

// Registers or unregisters when the command line names a switch and returns
// the outcome as exit code (0 on success). Otherwise offers the class to COM
// and runs the thread's message loop until its quit message; exit code 0.
int RunComServer(std::wstring_view commandLine);

}  // namespace installer::app
