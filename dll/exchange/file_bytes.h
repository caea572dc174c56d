// Whole-file reads and writes for the small files this area keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden::exchange {

// The terminal folder (the process's executable folder, no trailing
// backslash); nothing when the module path has no backslash.
std::optional<std::wstring> TerminalFolder();

// terminal folder + "\config\" + fileName.
std::optional<std::wstring> ConfigFilePath(std::wstring_view fileName);

// Every byte of an existing file, opened so that others may still read and
// write it; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);

// Creates or replaces the file, unshared while it is written.
bool ReplaceFileBytes(const std::wstring& path, std::string_view bytes);

}  // namespace halden::exchange
