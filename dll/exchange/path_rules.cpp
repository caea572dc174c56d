#include "dll/exchange/path_rules.h"

#include <array>

#include "shared/ascii_case.h"

namespace halden::exchange {
namespace {

bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

bool OnlyDotsAndSpaces(std::u16string_view segment) {
    bool dot = false;
    for (char16_t c : segment) {
        if (c == u'.') {
            dot = true;
        } else if (c != u' ') {
            return false;
        }
    }
    return dot;
}

// The system opens these as devices in any folder and with any extension.
bool IsReservedDeviceName(std::u16string_view segment) {
    std::u16string_view base = segment.substr(0, segment.find(u'.'));
    while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
    static constexpr std::array<std::u16string_view, 6> kNames = {u"CON", u"PRN",    u"AUX",
                                                                  u"NUL", u"CONIN$", u"CONOUT$"};
    for (std::u16string_view name : kNames) {
        if (shared::EqualsIgnoringAsciiCase(base, name)) return true;
    }
    if (base.size() == 4 && (shared::EqualsIgnoringAsciiCase(base.substr(0, 3), u"COM") ||
                             shared::EqualsIgnoringAsciiCase(base.substr(0, 3), u"LPT"))) {
        char16_t n = base[3];
        // Superscript digits count too.
        return (n >= u'0' && n <= u'9') || n == u'\u00b9' || n == u'\u00b2' || n == u'\u00b3';
    }
    return false;
}

}  // namespace

bool IsContainedRelativePath(std::u16string_view path) {
    if (!path.empty() && IsSeparator(path.front())) return false;
    if (path.find(u':') != std::u16string_view::npos) return false;
    if (path.find(u'\0') != std::u16string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        std::u16string_view segment = path.substr(start, end - start);
        if (OnlyDotsAndSpaces(segment) || IsReservedDeviceName(segment)) return false;
        start = end + 1;
    }
    return true;
}

bool IsSafeCleanupPrefix(std::u16string_view prefix) {
    for (char16_t c : prefix) {
        if (IsSeparator(c) || c == u':' || c == u'\0') return false;
    }
    return prefix.find(u"..") == std::u16string_view::npos;
}

bool IsSettingsFileName(std::u16string_view fileName) {
    constexpr std::u16string_view kPrefix = u"trelm-";
    constexpr std::u16string_view kSuffix = u".cookie";
    return fileName.size() >= kPrefix.size() + kSuffix.size() &&
           shared::EqualsIgnoringAsciiCase(fileName.substr(0, kPrefix.size()), kPrefix) &&
           shared::EqualsIgnoringAsciiCase(fileName.substr(fileName.size() - kSuffix.size()),
                                           kSuffix);
}

bool IsOldEnoughToDelete(std::int64_t now, std::int64_t lastWrite, std::int32_t ageSeconds) {
    if (ageSeconds < 0 || lastWrite >= now) return false;
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // now > lastWrite, so the difference cannot overflow unless the times
    // are absurd; an unsigned difference keeps that case defined.
    std::uint64_t elapsed = std::uint64_t(now) - std::uint64_t(lastWrite);
    return elapsed >= std::uint64_t(ageSeconds) * kTicksPerSecond;
}

}  // namespace halden::exchange
