// Installs a package into one terminal copy: deletions, folders, the files
// of [Install], then the settings steps the script asks for. Never asks the
// user anything, but shows an error message for each file it cannot place.
#pragma once

#include <string>
#include <string_view>

namespace installer::engine {

// scriptPath: install.ini; the package's files lie beside it.
// languageName: the run's language for the "in use" text.
// copyFolder: the copy's installation folder (absolute, system code page).
// justInstalled: the copy is the one the setup program installed this run.
// False when a package file is missing or could not be copied without leave
// to fail; the remaining entries are installed all the same.
bool InstallIntoCopy(const std::string& scriptPath, std::string_view languageName,
                     const std::string& copyFolder, bool justInstalled);

}  // namespace installer::engine
