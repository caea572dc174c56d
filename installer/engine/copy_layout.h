// Where things go inside one terminal copy and in the per-user data folder
// that MetaTrader 5 keeps for the installation at the copy's path.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace installer::engine {

// The folder with a backslash appended when it does not end with one.
std::wstring WithTrailingBackslash(std::wstring_view folder);

// base + destination + "\" (no doubled backslash); an empty destination is
// the base itself. The base ends with a backslash.
std::wstring RelativeDestinationFolder(std::wstring_view base, std::wstring_view destination);

// appData + "\MetaQuotes\Terminal\" + the folder hash of the copy + "\".
// The terminal hashes its own folder without a trailing backslash, so one
// given with it is hashed without. Nothing for a folder without a
// backslash: it is no absolute path, and the terminal never runs from one.
std::optional<std::wstring> CopyDataFolder(std::wstring_view copyFolder, std::wstring_view appData);

// The folders a fresh data folder gets, in creation order, relative to it;
// the first is the data folder itself. "Config" and "MQL5\config" are two
// different folders.
inline constexpr std::array<std::wstring_view, 9> kDataFolderSkeleton = {L"",
                                                                         L"MQL5",
                                                                         L"Config",
                                                                         L"MQL5\\Experts",
                                                                         L"MQL5\\Libraries",
                                                                         L"MQL5\\Indicators",
                                                                         L"MQL5\\config",
                                                                         L"Profiles",
                                                                         L"Profiles\\Charts"};

}  // namespace installer::engine
