// Whole-file reads and writes for the small files both deliverables, the
// stand-in terminal and the tests keep.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shared::win {

inline constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Every byte of an existing file, opened with `share` so that others may
// keep working on it; nothing when it is missing, cannot be read, or is
// larger than `maxSize`.
std::optional<std::string> ReadFileBytes(const std::wstring& path, DWORD share = kShareReadWrite,
                                         std::uint64_t maxSize = MAXDWORD);

// Creates or replaces the file; true when every byte was written.
bool ReplaceFileBytes(const std::wstring& path, std::string_view bytes, DWORD share = 0);

// Creates the folders above `path` that are missing, from the top down.
void CreateParentFolders(const std::wstring& path);

}  // namespace shared::win
