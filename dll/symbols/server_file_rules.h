// The trade server files the terminal keeps under history\<server>\: the
// symbols with their descriptions and groups (symbols.raw, symgroups.raw)
// and the symbols shown in Market Watch (symbols.sel). The terminal may be
// writing them while they are read, so any bytes must read safely.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halden::symbols {

inline constexpr std::size_t kSymbolRecordSize = 1936;
inline constexpr std::size_t kSymbolNameSize = 12;
inline constexpr std::size_t kSymbolDescriptionOffset = 12;
inline constexpr std::size_t kSymbolDescriptionSize = 44;
inline constexpr std::size_t kSymbolGroupOffset = 100;
inline constexpr std::size_t kGroupRecordSize = 80;
inline constexpr std::size_t kGroupNameSize = 16;
inline constexpr std::size_t kSelectedChunkSize = 128;
inline constexpr std::size_t kSelectedNameOffset = 4;

// A server name a page may pass: it names one folder under history, so it
// is not empty and holds no "\", "/", ":" or "..", and is not made only of
// dots and spaces (which the system would fold into its parent).
bool IsPlainServerName(std::u16string_view server) noexcept;

// "name|description|group" for every whole record of symbols.raw, joined by
// tabs, as 8-bit text. The group name is left empty when the record's group
// number does not fall inside symgroups.raw. Empty when symgroups.raw is
// empty or symbols.raw holds no whole record.
std::string AllSymbolsText(std::string_view symbolsRaw, std::string_view groupsRaw);

// The names of symbols.sel, joined by ",", as 8-bit text; a file shorter
// than one chunk holds none.
std::string MarketWatchText(std::string_view symbolsSel);

}  // namespace halden::symbols
