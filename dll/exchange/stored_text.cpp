#include "dll/exchange/stored_text.h"

#include "dll/exchange/scramble_keys.h"
#include "shared/base64.h"

namespace halden::exchange {
namespace {

constexpr std::string_view kSettingsPrefix = "trelm-";
constexpr std::string_view kSettingsSuffix = ".cookie";

std::string_view UpToFirstZero(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

template <typename Char>
std::basic_string<Char> FileNameFor(std::basic_string_view<Char> name) {
    std::basic_string<Char> prefix(kSettingsPrefix.begin(), kSettingsPrefix.end());
    std::basic_string<Char> result;
    // Case-sensitive on purpose: stored files were named by this exact test.
    if (name.substr(0, prefix.size()) != prefix) result = prefix;
    result.append(name);
    result.append(kSettingsSuffix.begin(), kSettingsSuffix.end());
    return result;
}

}  // namespace

std::string Scramble(std::string_view plain, std::string_view key, std::uint8_t initial) {
    std::string out(plain.size(), '\0');
    std::uint8_t previous = initial;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        previous =
            std::uint8_t(previous ^ std::uint8_t(key[i % key.size()]) ^ std::uint8_t(plain[i]));
        out[i] = char(previous);
    }
    return out;
}

std::string Unscramble(std::string_view scrambled, std::string_view key, std::uint8_t initial) {
    std::string out(scrambled.size(), '\0');
    std::uint8_t previous = initial;
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        std::uint8_t current = std::uint8_t(scrambled[i]);
        out[i] = char(current ^ std::uint8_t(key[i % key.size()]) ^ previous);
        previous = current;
    }
    return out;
}

bool IsValidSettingName(std::string_view name) {
    for (char c : name) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_') return false;
    }
    return true;
}

std::string SettingsFileName(std::string_view name) {
    return FileNameFor(name);
}
std::u16string SettingsFileName(std::u16string_view name) {
    return FileNameFor(name);
}

std::string EncodeSettingValue(std::string_view value) {
    return Scramble(UpToFirstZero(value), kSettingsScrambleKey, kScrambleInitialByte);
}

std::string DecodeSettingFile(std::string_view fileBytes) {
    std::string plain = Unscramble(fileBytes, kSettingsScrambleKey, kScrambleInitialByte);
    plain.resize(UpToFirstZero(plain).size());
    return plain;
}

std::string EncodeCredentialsText(std::string_view credentials) {
    return shared::Base64Encode(
        Scramble(UpToFirstZero(credentials), kCredentialsScrambleKey, kScrambleInitialByte));
}

std::optional<std::string> DecodeCredentialsText(std::string_view text) {
    auto bytes = shared::Base64Decode(text);
    if (!bytes) return std::nullopt;
    std::string_view scrambled(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return Unscramble(scrambled, kCredentialsScrambleKey, kScrambleInitialByte);
}

}  // namespace halden::exchange
