// The file steps of an installation: deletions, folders and [Install].
#pragma once

#include <string>
#include <string_view>

#include "installer/engine/install_observer.h"
#include "installer/engine/win/copy_paths.h"
#include "installer/script/install_script.h"

namespace installer::engine {

// [Delete]: files that are missing or cannot be deleted are passed over.
void DeleteListedFiles(const script::InstallScript& script, const CopyPaths& paths);

// [Directories] below the copy, then [MT5Directories] below the data folder
// and the copy. Failures are ignored.
void CreateListedFolders(const script::InstallScript& script, const CopyPaths& paths);

// [Install], in file order. False when a file was missing from the package or
// a copy failed without flag 1; every entry is tried either way, and each
// file that could not be placed is reported, the "in use" text in the
// script's language.
bool InstallListedFiles(const script::InstallScript& script, const CopyPaths& paths,
                        InstallObserver& observer);

}  // namespace installer::engine
