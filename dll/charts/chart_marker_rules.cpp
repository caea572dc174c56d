#include "dll/charts/chart_marker_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace halden::charts {
namespace {

// As atof: C blanks, an optional sign, then the longest number that follows;
// nothing readable gives 0.
double LeadingNumber(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || (text[i] >= L'\t' && text[i] <= L'\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) return 0;
    // from_chars reads the longest number at the start, as atof does.
    std::string ascii;
    for (; i < text.size() && text[i] > L' ' && text[i] < 0x7F; ++i) {
        ascii += static_cast<char>(text[i]);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                              std::chars_format::general);
    (void)end;
    if (error != std::errc() && error != std::errc::result_out_of_range) return 0;
    return negative ? -value : value;
}

std::wstring Printed(const char* format, double price, int decimals) {
    char buffer[400];
    const int written = std::snprintf(buffer, sizeof buffer, format, decimals, price);
    if (written < 0) return {};
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1);
    return std::wstring(buffer, buffer + length);
}

}  // namespace

std::optional<PriceScale> ParseWindowDimensions(std::wstring_view text) {
    const std::size_t bar = text.find(L'|');
    if (bar == std::wstring_view::npos) return std::nullopt;
    PriceScale scale{LeadingNumber(text.substr(0, bar)), LeadingNumber(text.substr(bar + 1))};
    if (!(scale.bottom > 0)) return std::nullopt;
    return scale;
}

std::optional<int> MarkerTop(int height, PriceScale scale, double price, int offset) noexcept {
    if (!(scale.bottom > 0) || !(scale.bottom < price) || !(price < scale.top)) return std::nullopt;
    const double y = height * (scale.top - price) / (scale.top - scale.bottom) - offset;
    if (!(y > -1.0)) return std::nullopt;  // truncated toward zero, anything above -1 is row 0
    if (y >= 2147483647.0) return std::nullopt;
    return static_cast<int>(y);
}

double DraggedPrice(double topPrice, double bottomPrice, int height, int top, int offset) noexcept {
    return topPrice - static_cast<double>(top + offset) / height * (topPrice - bottomPrice);
}

int DraggedTop(int startTop, int startCursorY, int cursorY, int height) noexcept {
    const long long top = static_cast<long long>(startTop) + cursorY - startCursorY;
    return static_cast<int>(std::clamp<long long>(top, 0, std::max(height, 0)));
}

int DragDecimals(std::int32_t flags) noexcept {
    for (int bit = 1; bit <= 5; ++bit) {
        if (flags & (1 << bit)) return bit - 1;
    }
    return 5;
}

std::wstring FormatPrice(double price, int decimals) {
    return Printed("%.*f", price, decimals);
}

std::uint32_t MarkerColour(std::int32_t type, std::int32_t colour) noexcept {
    if (colour != kColourByType) return static_cast<std::uint32_t>(colour);
    switch (type) {
        case 1:
            return 0x0000CC;
        case 2:
            return 0x064EE0;
        case 3:
            return 0x6633CC;
        case 4:
            return 0xCC3366;
        default:
            return kDefaultMarkerColour;
    }
}

std::wstring ClickReport(std::wstring_view id, std::int32_t type, int modifiers) {
    return L"CLICK|" + std::wstring(id) + L"|" + std::to_wstring(type) + L"|" +
           std::to_wstring(modifiers);
}

std::wstring MoveReport(std::wstring_view id, std::int32_t type, int modifiers, double price) {
    return L"MOVE|" + std::wstring(id) + L"|" + std::to_wstring(type) + L"|" +
           std::to_wstring(modifiers) + L"|" + FormatPrice(price, 8);
}

std::wstring DroppedText(double price, std::int32_t flags) {
    return L"-> " + FormatPrice(price, DragDecimals(flags));
}

std::wstring_view TooltipShown(std::wstring_view tooltip) noexcept {
    return tooltip.substr(0, std::min(tooltip.size(), kTooltipChars));
}

int DrawingAreaFromColumn(std::span<const std::uint32_t> column) noexcept {
    if (column.size() < 3) return kUnreadableColumn;
    if (column[0] != column[1] || column[2] == column[0]) return kUnreadableColumn;
    int rows = 0;
    for (std::size_t row = 3; row < column.size() && column[row] == column[2]; ++row) ++rows;
    return rows;
}

std::optional<int> CachedDrawingArea(int clientHeight, std::intptr_t gap, std::uint32_t takenAt,
                                     std::uint32_t now) noexcept {
    if (gap > 0 && takenAt > 0 && takenAt < now && now - takenAt < kMeasurementLifetimeMs) {
        return clientHeight - static_cast<int>(gap);
    }
    return std::nullopt;
}

}  // namespace halden::charts
