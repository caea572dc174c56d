// How settings and credentials look on disk, apart from the file system:
// the chained scramble, the settings name rule and file name, and the
// credentials text. Stored files may have been edited by anyone, so every
// reader here accepts any bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::exchange {

// Each output byte is the previous output byte ^ key byte ^ input byte; the
// first one chains from `initial`. Unscramble reverses it for any input.
std::string Scramble(std::string_view plain, std::string_view key, std::uint8_t initial);
std::string Unscramble(std::string_view scrambled, std::string_view key, std::uint8_t initial);

// Names become file names: only ASCII letters, digits, "-" and "_" (the empty
// name included), so no name can leave the config folder.
bool IsValidSettingName(std::string_view name);

// "trelm-<name>.cookie", without doubling a "trelm-" the name already has.
std::string SettingsFileName(std::string_view name);
std::u16string SettingsFileName(std::u16string_view name);

// File bytes of a setting: the value up to its first zero byte, scrambled.
std::string EncodeSettingValue(std::string_view value);
// The stored value: unscrambled file bytes up to the first zero byte.
std::string DecodeSettingFile(std::string_view fileBytes);

// The credentials text: credentials up to their first zero byte, scrambled
// with the credentials key, then Base64.
std::string EncodeCredentialsText(std::string_view credentials);
// The credentials back from a credentials text; nothing when it is not
// well-formed Base64.
std::optional<std::string> DecodeCredentialsText(std::string_view text);

}  // namespace halden::exchange
