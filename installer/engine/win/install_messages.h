// The three messages of an installation that cannot place a file. All are
// system-modal error boxes, so they stay in front of whatever the user does.
#pragma once

#include <string>
#include <string_view>

namespace installer::engine {

inline constexpr std::wstring_view kMissingFileCaption = L"File missing from installation";
inline constexpr std::wstring_view kNoDestinationCaption = L"No destination for file";
inline constexpr std::wstring_view kInUseEnglish =
    L"File install failed. Please check that this copy of MetaTrader is NOT currently "
    L"running.\r\n\r\nFiles cannot be updated if they are currently in use by MetaTrader.";

// The package file itself is missing: its full path as text; no owner.
void ShowMissingFile(const std::wstring& sourcePath);

// An [Install] key without a value: the key as text; no owner.
void ShowNoDestination(const std::wstring& key);

// A copy failed: the localized "InUse" text with the key as caption, owned by
// the progress window when there is one. Silent when either text is empty.
void ShowFileInUse(const std::string& scriptPath, std::string_view languageName,
                   const std::wstring& key);

}  // namespace installer::engine
