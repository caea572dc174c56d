// Built-in translations of the installer's texts. Language names and keys
// compare without regard to case; a language without a table ("English",
// the empty name, anything unknown) and a key without a translation give
// none, so the caller's English text applies.
#pragma once

#include <optional>
#include <string_view>

namespace installer::texts {

// The text lives as long as the program.
std::optional<std::u16string_view> BuiltInText(std::string_view languageName, std::string_view key);

}  // namespace installer::texts
