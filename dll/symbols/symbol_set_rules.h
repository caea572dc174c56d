// Symbol sets as the terminal keeps them: one file "<name>.set" per set in
// its set folder, in one of two formats, and the menu commands that apply a
// set by its position in the folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halden::symbols {

// The terminal's menu commands, sent or posted to the main window.
inline constexpr int kApplySetCommandMT4 = 35200;  // + the set's number
inline constexpr int kApplySetCommandMT5 = 51700;  // + the set's number
inline constexpr int kSymbolsDialogCommand = 33171;

// The command that applies set number `number` in the terminal of `metaTrader5`.
int ApplySetCommand(std::size_t number, bool metaTrader5) noexcept;

// A name with "\", "/" or ":" names no set: it would leave the set folder
// or name a stream.
bool NamesASet(std::u16string_view name) noexcept;

// A set's name is its file name cut at the last ".".
std::u16string_view SetNameOfFile(std::u16string_view fileName) noexcept;

// The list a page passes: names separated by tabs; a trailing tab adds no
// name, so "" is no name at all and "A\t" is one.
std::vector<std::u16string_view> SplitSymbolList(std::u16string_view list);

// File bytes, as written by the library. MetaTrader 4: each name as UTF-8
// followed by CR LF. MetaTrader 5: UTF-16 LE with its byte-order mark, the
// count of names in decimal and LF, then each name followed by LF.
std::string EncodeSetFileMT4(std::u16string_view list);
std::string EncodeSetFileMT5(std::u16string_view list);

// What a set file reads as: the names, each followed by a tab.
// MetaTrader 4: UTF-8 (a byte-order mark is dropped); CR becomes a tab, LF
// is dropped. MetaTrader 5: UTF-16 LE after an optional byte-order mark; a
// first line made only of digits is the count and is dropped; LF becomes a
// tab, CR is dropped; an odd last byte is ignored.
std::u16string DecodeSetFileMT4(std::string_view bytes);
std::u16string DecodeSetFileMT5(std::string_view bytes);

// The list of set names, tab-separated, in folder order. The terminal's list
// is built in a buffer of 10,000 characters: only whole names go in, and the
// first name that would not fit ends the list (the rest are left out rather
// than cut).
inline constexpr std::size_t kSetListBufferChars = 10000;
std::u16string JoinSetList(const std::vector<std::u16string>& names);

}  // namespace halden::symbols
