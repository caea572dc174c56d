// Case-insensitive comparison of the ASCII letters only: the script's words
// and the terminal's folder names are plain English, and a locale-aware
// comparison would make the result depend on the user's settings.
#pragma once

#include <string_view>

namespace installer::engine {

template <typename Char>
constexpr Char AsciiLower(Char c) {
    return (c >= Char('A') && c <= Char('Z')) ? Char(c - Char('A') + Char('a')) : c;
}

template <typename Char>
constexpr bool EqualsIgnoringAsciiCase(std::basic_string_view<Char> a,
                                       std::basic_string_view<Char> b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return EqualsIgnoringAsciiCase<char>(a, b);
}
inline bool EqualsIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) {
    return EqualsIgnoringAsciiCase<wchar_t>(a, b);
}

}  // namespace installer::engine
