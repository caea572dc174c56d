// Facts about this machine and process that the shared utilities need.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <optional>
#include <string>

namespace shared::win {

// The computer identifier: MachineGuid (64-bit registry view) scrambled, or
// the volume-serial form when it cannot be read.
std::string ReadComputerId();

// The per-user data folder of the terminal this process runs from; nothing
// when the module path has no backslash or the shell folder is unavailable.
std::optional<std::wstring> DataFolder();
BSTR DataFolderBstr();  // null when there is none

// Full path of the process's executable.
std::wstring ModulePath(HMODULE module = nullptr);

}  // namespace shared::win
