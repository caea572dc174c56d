// Where this area keeps its small files; they are read and written with
// shared/win/file_bytes.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/win/file_bytes.h"

namespace halden::exchange {

// The terminal folder (the process's executable folder, no trailing
// backslash); nothing when the module path has no backslash.
std::optional<std::wstring> TerminalFolder();

// terminal folder + "\config\" + fileName.
std::optional<std::wstring> ConfigFilePath(std::wstring_view fileName);

using shared::win::ReadFileBytes;
using shared::win::ReplaceFileBytes;

}  // namespace halden::exchange
