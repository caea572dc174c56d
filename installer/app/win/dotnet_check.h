// Whether the .NET Framework version a package requires is present.
#pragma once

#include "installer/app/installer_state.h"

namespace installer::app {

// True when the package asks for no check, the version's registry folder
// exists, or the user chooses to go on without it.
bool DotNetCheckPasses(const InstallerState& state);

}  // namespace installer::app
