#include "dll/core/terminal_title_rules.h"

#include <limits>

namespace halden {

std::int32_t AccountNumberFromTitle(std::u16string_view title) noexcept {
    std::size_t colon = title.find(u':');
    if (colon == std::u16string_view::npos) return 0;
    std::u16string_view text = title.substr(0, colon);

    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';

    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - u'0');
        if (magnitude > kLimit + 1) magnitude = kLimit + 1;
    }
    if (negative) return static_cast<std::int32_t>(-magnitude);
    return static_cast<std::int32_t>(magnitude > kLimit ? kLimit : magnitude);
}

bool TitleMarksDemoAccount(std::u16string_view title) noexcept {
    return title.find(u"Demo ") != std::u16string_view::npos;
}

}  // namespace halden
