#include "dll/core/window_class_rules.h"

namespace halden {
namespace {

constexpr char16_t LowerAscii(char16_t c) noexcept {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

bool IsTerminalClassName(std::u16string_view className) noexcept {
    return className.find(u"MetaQuotes") != std::u16string_view::npos;
}

bool IsMdiClientClassName(std::u16string_view className) noexcept {
    return EqualIgnoringAsciiCase(className, u"MDIClient");
}

bool IsEditClassName(std::u16string_view className) noexcept {
    return EqualIgnoringAsciiCase(className, u"Edit");
}

}  // namespace halden
