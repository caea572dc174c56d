// Installs a package into one terminal copy: deletions, folders, the files
// of [Install], then the settings steps the script asks for. Shows nothing
// itself: each file it cannot place is reported to the observer.
#pragma once

#include <string>
#include <string_view>

#include "installer/engine/install_observer.h"
#include "installer/script/install_script.h"

namespace installer::engine {

// script: install.ini, whose folder holds the package's files, and the
// run's language for the "in use" text.
// copyFolder: the copy's installation folder (absolute, system code page).
// justInstalled: the copy is the one the setup program installed this run.
// observer: hears of every file that could not be placed.
// False when a package file is missing or could not be copied without leave
// to fail; the remaining entries are installed all the same.
bool InstallIntoCopy(const script::InstallScript& script, const std::string& copyFolder,
                     bool justInstalled, InstallObserver& observer);

}  // namespace installer::engine
