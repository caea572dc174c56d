// What page script learns about the terminal and the machine, and the
// address that carries the account's identity to the web services: the rules,
// free of any system call. The Windows side (win/terminal_queries.h) reads the
// windows, files and properties and hands them here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::script {

// What the page is told it runs in, whatever the terminal.
inline constexpr std::int32_t kTerminalKind = 4;
inline constexpr std::int32_t kInterfaceVersion = 407;

// The account library's information when there is no library or connection.
inline constexpr std::wstring_view kNoAccountInfo = L"-1||||||||";

// Titles are read up to these lengths (characters, without the terminator).
inline constexpr std::size_t kAccountTitleChars = 199;
inline constexpr std::size_t kChartTitleChars = 99;
// The chart list and the broker's server name stay below this length.
inline constexpr std::size_t kChartListLimit = 1000;
inline constexpr std::size_t kBrokerServerChars = 1000;

// major * 1000 + minor, as the page compares system versions.
std::int32_t OsVersionNumber(std::uint32_t major, std::uint32_t minor) noexcept;

// Chart frames are titled "<symbol>,<period>"; other MDI windows carry no comma.
bool IsChartTitle(std::wstring_view title) noexcept;

// Adds a chart title to the ";"-separated list when the list so far and the
// title together stay shorter than kChartListLimit; false when it did not fit.
bool AppendChartTitle(std::wstring& list, std::wstring_view title);

// A tester settings file that the user saved: "*.ini" but not the file the
// tester writes on every run, "lastparameters.ini" (letter case ignored).
bool IsSavedTesterSettings(std::wstring_view fileName) noexcept;

// The text a page looks for in the data folder's bases folder goes into the
// file pattern "bases\*<text>*". Text that a file pattern would read as more
// than letters (wildcards, including the system's "<", ">" and '"' forms),
// as a path (separators, drive or stream colons, "..") or a control character
// gives nothing: the page asks for a name, never for a pattern.
std::optional<std::wstring> LiteralNamePart(std::wstring_view text);

// Whether a name (already lowered by the caller) holds the lowered text; the
// empty text is in every name. Wildcard characters are plain characters here.
bool NameHolds(std::wstring_view loweredName, std::wstring_view loweredText) noexcept;

// The redirect value: "<time>|<account>|<server>|<demo>" (time in whole
// seconds, low 32 bits as a signed number), scrambled with the credentials
// scramble, in Base64 with every "=" written as "-" so that it needs no
// escaping in a query.
std::string RedirectPlainText(std::int64_t unixSeconds, std::int32_t account,
                              std::string_view brokerServer, std::string_view demo);
std::string RedirectValue(std::string_view plainText);

// newUrl + ("&" when it already holds "?", else "?") + "cred=" + value.
std::wstring RedirectAddress(std::wstring_view newUrl, std::string_view redirectValue);

}  // namespace halden::script
