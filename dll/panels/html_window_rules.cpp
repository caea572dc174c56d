#include "dll/panels/html_window_rules.h"

namespace halden::panels {
namespace {

constexpr std::uint32_t kSizingBorder = 0x40000;
constexpr std::uint32_t kMinimizeBox = 0x20000;
constexpr std::uint32_t kMaximizeBox = 0x10000;

}  // namespace

std::uint32_t HtmlWindowStyle(std::uint32_t templateStyle, std::uint32_t flags) noexcept {
    std::uint32_t style = templateStyle;
    if (flags & kHtmlWindowNoSizingBorder) style &= ~kSizingBorder;
    if (flags & kHtmlWindowNoMinimizeBox) style &= ~kMinimizeBox;
    if (flags & kHtmlWindowNoMaximizeBox) style &= ~kMaximizeBox;
    return style;
}

WindowPlace CentredHtmlWindow(int screenWidth, int screenHeight, int width, int height) noexcept {
    // In 64 bits: sizes from a page may be anything a 32-bit integer holds.
    auto middle = [](int screen, int size) {
        return static_cast<int>((static_cast<long long>(screen) - size) / 2);
    };
    return {middle(screenWidth, width), middle(screenHeight, height), width, height};
}

std::optional<std::u16string> TitleWithoutBrowserSuffix(std::u16string_view title) {
    const std::size_t suffix = title.find(u"--");
    if (suffix == std::u16string_view::npos) return std::nullopt;
    return std::u16string(title.substr(0, suffix));
}

}  // namespace halden::panels
