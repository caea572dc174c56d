#include "shared/control_name.h"

namespace shared {
namespace {

constexpr std::size_t kMaxProgIdLength = 39;

bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Registered ProgIDs are letters, digits and periods (some vendors add
// underscores), start with a letter and are at most 39 characters long.
bool IsProgIdShaped(std::u16string_view name) {
    if (name.empty() || name.size() > kMaxProgIdLength || !IsAsciiLetter(name.front())) {
        return false;
    }
    for (char16_t c : name) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != u'.' && c != u'_') return false;
    }
    return true;
}

}  // namespace

ControlNameKind ClassifyControlName(std::u16string_view name) {
    if (name.empty()) return ControlNameKind::Empty;
    if (name.front() == u'{') return ControlNameKind::ClassId;
    if (IsProgIdShaped(name)) return ControlNameKind::ProgId;
    return ControlNameKind::Address;
}

}  // namespace shared
