// The file steps of an installation: deletions, folders and [Install].
#pragma once

#include <string>
#include <string_view>

#include "installer/engine/install_observer.h"
#include "installer/engine/win/copy_paths.h"

namespace installer::engine {

// [Delete]: files that are missing or cannot be deleted are passed over.
void DeleteListedFiles(const std::string& scriptPath, const CopyPaths& paths);

// [Directories] below the copy, then [MT5Directories] below the data folder
// and the copy. Failures are ignored.
void CreateListedFolders(const std::string& scriptPath, const CopyPaths& paths);

// [Install], in file order. False when a file was missing from the package or
// a copy failed without flag 1; every entry is tried either way, and each
// file that could not be placed is reported. languageName: the run's
// language for the "in use" text.
bool InstallListedFiles(const std::string& scriptPath, std::string_view languageName,
                        const CopyPaths& paths, InstallObserver& observer);

}  // namespace installer::engine
