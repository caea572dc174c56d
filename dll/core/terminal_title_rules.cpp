#include "dll/core/terminal_title_rules.h"

#include "shared/leading_integer.h"

namespace halden {

std::int32_t AccountNumberFromTitle(std::u16string_view title) noexcept {
    std::size_t colon = title.find(u':');
    if (colon == std::u16string_view::npos) return 0;
    return shared::LeadingInteger(title.substr(0, colon), shared::IntegerOverflow::kSaturate,
                                  shared::LeadingBlanks::kSpacesAndTabs);
}

bool TitleMarksDemoAccount(std::u16string_view title) noexcept {
    return title.find(u"Demo ") != std::u16string_view::npos;
}

}  // namespace halden
