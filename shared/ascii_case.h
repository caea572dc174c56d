// Case-insensitive comparison of the ASCII letters A-Z only. The words it
// compares (script keys, folder and class names, setting names, address
// schemes) are plain English; every other character, including the bytes of
// a multi-byte character and the letters of other alphabets, compares as it
// is, so the result never depends on the user's locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace shared {

template <typename Char>
constexpr Char AsciiLower(Char c) noexcept {
    return (c >= Char('A') && c <= Char('Z')) ? Char(c - Char('A') + Char('a')) : c;
}

template <typename Char>
constexpr bool EqualsIgnoringAsciiCase(std::basic_string_view<Char> a,
                                       std::basic_string_view<Char> b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

template <typename Char>
constexpr bool StartsWithIgnoringAsciiCase(std::basic_string_view<Char> text,
                                           std::basic_string_view<Char> prefix) noexcept {
    return text.size() >= prefix.size() &&
           EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

template <typename Char>
std::basic_string<Char> AsciiLowered(std::basic_string_view<Char> text) {
    std::basic_string<Char> lower(text);
    for (Char& c : lower) c = AsciiLower(c);
    return lower;
}

// For the text types the callers hold, so that literals and strings convert.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    return EqualsIgnoringAsciiCase<char>(a, b);
}
constexpr bool EqualsIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) noexcept {
    return EqualsIgnoringAsciiCase<wchar_t>(a, b);
}
constexpr bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) noexcept {
    return EqualsIgnoringAsciiCase<char16_t>(a, b);
}
constexpr bool StartsWithIgnoringAsciiCase(std::string_view text,
                                           std::string_view prefix) noexcept {
    return StartsWithIgnoringAsciiCase<char>(text, prefix);
}
constexpr bool StartsWithIgnoringAsciiCase(std::wstring_view text,
                                           std::wstring_view prefix) noexcept {
    return StartsWithIgnoringAsciiCase<wchar_t>(text, prefix);
}
constexpr bool StartsWithIgnoringAsciiCase(std::u16string_view text,
                                           std::u16string_view prefix) noexcept {
    return StartsWithIgnoringAsciiCase<char16_t>(text, prefix);
}
inline std::string AsciiLowered(std::string_view text) {
    return AsciiLowered<char>(text);
}
inline std::wstring AsciiLowered(std::wstring_view text) {
    return AsciiLowered<wchar_t>(text);
}
inline std::u16string AsciiLowered(std::u16string_view text) {
    return AsciiLowered<char16_t>(text);
}

}  // namespace shared
