// How the terminal's windows are recognised by their class names.
#pragma once

#include <string_view>

namespace halden {

// The terminal's top-level windows: the class name contains "MetaQuotes"
// (case as written).
bool IsTerminalClassName(std::u16string_view className) noexcept;

// The system compares class names without regard to case.
bool IsMdiClientClassName(std::u16string_view className) noexcept;
bool IsEditClassName(std::u16string_view className) noexcept;

}  // namespace halden
