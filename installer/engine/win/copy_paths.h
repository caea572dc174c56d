// The folders one installation works with, as wide paths: the engine's
// narrow inputs are in the system code page, and the data folder lies below
// the user's profile, whose name that code page may not hold.
#pragma once

#include <optional>
#include <string>

#include "installer/script/install_script.h"

namespace installer::engine {

struct CopyPaths {
    std::wstring sourceFolder;               // the script's folder, ends with "\"
    std::wstring copyPrefix;                 // the copy folder, ends with "\"
    std::optional<std::wstring> dataFolder;  // ends with "\"; none for a relative copy
};

CopyPaths ResolveCopyPaths(const script::InstallScript& script, const std::string& copyFolder);

// The data folder and its skeleton, one level at a time; folders that are
// already there are fine.
void CreateDataFolderSkeleton(const std::wstring& dataFolder);

// System code page to wide, as the narrow file functions would convert.
std::wstring NarrowToWide(std::string_view narrow);

}  // namespace installer::engine
