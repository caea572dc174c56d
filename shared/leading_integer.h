// The integer at the start of a text, read as the C library's atoi reads it:
// blanks, an optional sign, then decimal digits up to the first other
// character; a text without digits reads as 0. What a number beyond 32 bits
// gives is the caller's rule, named at each call:
// - kSaturate: the nearest of INT32_MIN and INT32_MAX, as Microsoft's C
//   library answers; used where the number names something (an account, a
//   set of flags) and an overlong one must not turn into another.
// - kWrap: the value modulo 2^32, as 32-bit arithmetic accumulates it; the
//   install script's numbers have always been read that way.
// Which blanks may come first is the caller's rule too: spaces and tabs
// only, or every C blank (space, \t, \n, \v, \f, \r).
#pragma once

#include <cstdint>
#include <string_view>

namespace shared {

enum class IntegerOverflow { kSaturate, kWrap };
enum class LeadingBlanks { kSpacesAndTabs, kAnyCBlank };

template <typename Char>
std::int32_t LeadingInteger(std::basic_string_view<Char> text, IntegerOverflow overflow,
                            LeadingBlanks blanks) noexcept {
    auto isBlank = [blanks](Char c) {
        if (c == Char(' ') || c == Char('\t')) return true;
        return blanks == LeadingBlanks::kAnyCBlank && c >= Char('\n') && c <= Char('\r');
    };
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == Char('+') || text[i] == Char('-'))) {
        negative = text[i++] == Char('-');
    }
    constexpr std::uint64_t kSaturated = std::uint64_t(INT32_MAX) + 1;
    std::uint64_t magnitude = 0;  // saturated: at most kSaturated
    std::uint32_t wrapped = 0;
    for (; i < text.size() && text[i] >= Char('0') && text[i] <= Char('9'); ++i) {
        const unsigned digit = unsigned(text[i] - Char('0'));
        magnitude = magnitude * 10 + digit;
        if (magnitude > kSaturated) magnitude = kSaturated;
        wrapped = wrapped * 10u + digit;
    }
    if (overflow == IntegerOverflow::kWrap) {
        if (negative) wrapped = 0u - wrapped;
        return static_cast<std::int32_t>(wrapped);
    }
    if (negative) return magnitude == kSaturated ? INT32_MIN : -std::int32_t(magnitude);
    return magnitude >= kSaturated ? INT32_MAX : std::int32_t(magnitude);
}

inline std::int32_t LeadingInteger(std::string_view text, IntegerOverflow overflow,
                                   LeadingBlanks blanks) noexcept {
    return LeadingInteger<char>(text, overflow, blanks);
}
inline std::int32_t LeadingInteger(std::u16string_view text, IntegerOverflow overflow,
                                   LeadingBlanks blanks) noexcept {
    return LeadingInteger<char16_t>(text, overflow, blanks);
}

}  // namespace shared
