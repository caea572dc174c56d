// Giving a package's chart files the broker's symbol suffix: the suffix
// comes from the terminal's newest saved symbol list, and only the first
// symbol line of each chart file of the last-used profile changes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace installer::engine {

// A symbol list is relied on only when it has at least this many bytes.
inline constexpr std::size_t kSymbolListHeaderSize = 128;

// Entries of "history" that hold a trade server's files: every folder but
// ".", ".." and "downloads".
bool IsServerFolderName(std::wstring_view name);

// The first symbol's name is bytes 4 to 15 of the list, zero-padded; the
// suffix is what follows its first six characters. Nothing when fewer than
// 128 bytes are given, the name is shorter than six characters or holds a
// control character (it would end or break the chart line it goes into).
std::optional<std::string> SymbolSuffixFromList(std::string_view firstBytes);

// The profile named by "lastprofile.ini": its text up to the first line
// break (or zero byte); "default" when the file could not be read or names
// nothing.
std::string LastProfileName(std::optional<std::string_view> lastProfileFile);

// Whether a profile name is one folder directly inside "profiles\": the
// file is the terminal's, but the installer runs elevated and rewrites the
// charts it names, so a name that could lead elsewhere ("..", a separator,
// a drive colon, control characters, an empty name, or a trailing dot or
// blank that Windows would drop) names no profile at all.
bool IsSingleProfileFolderName(std::string_view name);

// The chart file with the first "ymbol=" value cut after six characters and
// the suffix put before the carriage return that ends it. Nothing when the
// file has no such line, the line has no carriage return, or its value has
// fewer than six characters.
std::optional<std::string> ChartWithSymbolSuffix(std::string_view chart, std::string_view suffix);

}  // namespace installer::engine
