// Values from INI files below the terminal folder.
#pragma once

#include <string>
#include <string_view>

namespace halden::exchange {

inline constexpr std::size_t kIniValueCapacity = 9999;  // characters

// For MQL4 programs (the user's own code): the name is appended to the
// terminal folder exactly as given. UTF-8 in and out.
std::string ReadIniValueUtf8(std::string_view fileName, std::string_view section,
                             std::string_view key, std::string_view defaultValue);

// For web pages: as above with wide text, but a name that could leave the
// terminal folder (absolute, drive, "..", device) reads nothing and gives the
// default.
std::wstring ReadIniSettingForPage(std::wstring_view fileName, std::wstring_view section,
                                   std::wstring_view key, std::wstring_view defaultValue);

}  // namespace halden::exchange
