// The terminal's symbol sets: the set folder of the running terminal (the
// terminal folder's symbolsets, or profiles\symbolsets of the data folder in
// MetaTrader 5 mode), its files, and the commands that apply a set or open
// the Symbols dialog. Called from the page object on its panel's thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden::symbols {

// With a trailing backslash; nothing when the folder cannot be named.
std::optional<std::wstring> SetFolder();

// Set names in the folder's order, joined by tabs.
std::wstring SymbolSetList();

// The set's names, each followed by a tab; empty when the name names no
// set, or the file is missing, empty or unreadable.
std::wstring SymbolSetContents(std::wstring_view setName);

// CreateSymbolSet's flags.
inline constexpr int kApplyAfterWriting = 1;
inline constexpr int kDeleteAfterApplying = 2;

// Writes the set (an empty list writes nothing and deletes the set), then
// applies it and deletes it as the flags say. 1 done; 0 when the name names
// no set, the folder cannot be named, or the file could not be created (a
// set already there is kept) or written whole (what was written is removed).
int CreateSymbolSet(std::wstring_view setName, std::wstring_view symbolList, int flags);

// Posts the apply command of the set; 1 posted, 0 no such set or no main
// window to post to.
int ApplySymbolSet(std::wstring_view setName);

// Posts the command that opens the terminal's Symbols dialog.
void ShowSymbolDialog();

}  // namespace halden::symbols
