// The arithmetic and texts of the price markers on a chart: where a marker
// stands for its price, which price a dragged marker proposes, how that price
// is written, the colours, the reports a page reads, and how the height of a
// chart's drawing area is read from one column of its pixels. No Windows
// header: the glue in win/ gathers the facts and applies the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halden::charts {

// A marker window: a rounded label with the title on the left and the drag
// handle on the right.
inline constexpr int kMarkerWidth = 110;
inline constexpr int kMarkerHeight = 16;
inline constexpr int kMarkerTitleWidth = 94;
inline constexpr int kMarkerHandleSize = 16;
inline constexpr int kDefaultMarkerX = 225;
inline constexpr int kDragLineWidth = 2000;
inline constexpr int kDragLineDrop = 6;  // below the marker window's top
inline constexpr std::size_t kTooltipChars = 78;
inline constexpr std::uint32_t kDefaultMarkerColour = 0x1F851F;  // Windows colour value
inline constexpr std::uint32_t kNoRecordColour = 0x808080;
inline constexpr std::int32_t kColourByType = -1;

// The chart's price scale as its program last described it: the prices at
// the top and at the bottom of the drawing area.
struct PriceScale {
    double top = 0;
    double bottom = 0;
};

// "<top>|<bottom>"; each number read as the C library's atof reads it.
// None when there is no "|" or the bottom price is not above 0.
std::optional<PriceScale> ParseWindowDimensions(std::wstring_view text);

// The gap between a marker window's top and the row of its price.
constexpr int VerticalMarkerOffset(bool metaTrader5) noexcept {
    return metaTrader5 ? 8 : 4;
}

// Marker x of every marker: the override when it is above 0.
constexpr int MarkerX(int overrideX) noexcept {
    return overrideX > 0 ? overrideX : kDefaultMarkerX;
}

// The top of a marker window for `price` on a drawing area `height` pixels
// high; none when the price is not strictly inside the scale or the marker
// would start above the chart.
std::optional<int> MarkerTop(int height, PriceScale scale, double price, int offset) noexcept;

// The price a marker window whose top is at `top` proposes, on a drawing area
// `height` pixels high between `bottom` and `top` prices.
double DraggedPrice(double topPrice, double bottomPrice, int height, int top, int offset) noexcept;

// The marker window's top while the cursor has moved from `startCursorY` to
// `cursorY`: kept within 0 ... height.
int DraggedTop(int startTop, int startCursorY, int cursorY, int height) noexcept;

// Decimals of a dragged price by the marker's flags: bits 1 to 5, the lowest
// set bit winning, give 0 to 4; none of them 5.
int DragDecimals(std::int32_t flags) noexcept;
constexpr bool IsDraggable(std::int32_t flags) noexcept {
    return (flags & 1) != 0;
}

// printf's "%.<decimals>f" of the price.
std::wstring FormatPrice(double price, int decimals);

// Background colour (0x00BBGGRR): the marker's own unless it is -1, else by
// its type.
std::uint32_t MarkerColour(std::int32_t type, std::int32_t colour) noexcept;

// 1 Ctrl, 2 Shift, 4 Alt.
constexpr int ModifierMask(bool control, bool shift, bool alt) noexcept {
    return (control ? 1 : 0) + (shift ? 2 : 0) + (alt ? 4 : 0);
}

// What a click and a drop report through MarkerAction.
std::wstring ClickReport(std::wstring_view id, std::int32_t type, int modifiers);
std::wstring MoveReport(std::wstring_view id, std::int32_t type, int modifiers, double price);
// The text a dropped marker shows until the page answers.
std::wstring DroppedText(double price, std::int32_t flags);

// What the tooltip shows of the marker's tooltip text.
std::wstring_view TooltipShown(std::wstring_view tooltip) noexcept;

// --- The drawing area's height, read from the column of pixels at x = 2
// (row 0 at the top): rows 0 and 1 share the border colour and row 2 starts
// the background; the height is the number of rows from row 3 on that keep
// the background colour. -7 when the column does not look like that.
inline constexpr int kUnreadableColumn = -7;
int DrawingAreaFromColumn(std::span<const std::uint32_t> column) noexcept;

// A reading stays good for this long, kept on the chart window as the gap
// between its client height and its drawing area.
inline constexpr std::uint32_t kMeasurementLifetimeMs = 200;
inline constexpr int kAssumedGap = 20;
std::optional<int> CachedDrawingArea(int clientHeight, std::intptr_t gap, std::uint32_t takenAt,
                                     std::uint32_t now) noexcept;
// What a chart that cannot be read now gives: the kept gap, else kAssumedGap.
constexpr int UnreadDrawingArea(int clientHeight, std::intptr_t gap) noexcept {
    return gap >= 1 ? clientHeight - static_cast<int>(gap) : clientHeight - kAssumedGap;
}

}  // namespace halden::charts
