#include "dll/navigator/terminal_info_rules.h"

namespace halden::navigator {

LabelStyle ChooseLabelStyle(std::string_view clickAddress, std::int32_t colour) {
    if (clickAddress.empty() && colour == kDefaultColour) return {LabelKind::Plain, 98542};
    return {LabelKind::Linked, 98452};
}

int LabelFontHeight(int pixelsPerInch) {
    // 8 * ppi / 72, rounded half away from zero as the system's MulDiv does.
    long long scaled = 8LL * pixelsPerInch;
    long long rounded = scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
    return static_cast<int>(-rounded);
}

bool ClickOpensAddress(bool hasAddress, std::int64_t now, std::optional<std::int64_t> lastClick) {
    if (!hasAddress) return false;
    return !lastClick || now > *lastClick;
}

}  // namespace halden::navigator
