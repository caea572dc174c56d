#include "dll/core/window_class_rules.h"

#include "shared/ascii_case.h"

namespace halden {

bool IsTerminalClassName(std::u16string_view className) noexcept {
    return className.find(u"MetaQuotes") != std::u16string_view::npos;
}

bool IsMdiClientClassName(std::u16string_view className) noexcept {
    return shared::EqualsIgnoringAsciiCase(className, u"MDIClient");
}

bool IsEditClassName(std::u16string_view className) noexcept {
    return shared::EqualsIgnoringAsciiCase(className, u"Edit");
}

}  // namespace halden
