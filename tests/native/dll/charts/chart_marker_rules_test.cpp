#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dll/charts/chart_marker_rules.h"

namespace {

using namespace halden::charts;

TEST(ChartMarkerRules, WindowDimensionsReadAsTopAndBottomPrice) {
    struct Case {
        const wchar_t* text;
        std::optional<PriceScale> scale;
    };
    const Case cases[] = {
        {L"1.2|1.1", PriceScale{1.2, 1.1}},
        {L" 1.2 | 1.1", PriceScale{1.2, 1.1}},
        {L"1.2x|1.1 and more", PriceScale{1.2, 1.1}},
        {L"+1.5e2|-0|", std::nullopt},
        {L"150|+1e-3", PriceScale{150, 0.001}},
        {L"|1.1", PriceScale{0, 1.1}},
        {L"1.2|0", std::nullopt},
        {L"1.2|-1.1", std::nullopt},
        {L"1.2", std::nullopt},
        {L"", std::nullopt},
        {L"1.2|abc", std::nullopt},
        {L"1.2|--1", std::nullopt},
        {L"1.2|nan", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
        const auto scale = ParseWindowDimensions(c.text);
        ASSERT_EQ(scale.has_value(), c.scale.has_value());
        if (!scale) continue;
        EXPECT_DOUBLE_EQ(scale->top, c.scale->top);
        EXPECT_DOUBLE_EQ(scale->bottom, c.scale->bottom);
    }
}

TEST(ChartMarkerRules, MarkerTopForItsPrice) {
    const PriceScale scale{1.2, 1.1};
    struct Case {
        int height;
        double price;
        int offset;
        std::optional<int> top;
    };
    const Case cases[] = {
        {400, 1.15, VerticalMarkerOffset(false), 196},  // 400 x 0.05 / 0.1 - 4
        {400, 1.15, VerticalMarkerOffset(true), 192},
        {400, 1.2, 4, std::nullopt},  // on the top or bottom price: hidden
        {400, 1.1, 4, std::nullopt},
        {400, 1.25, 4, std::nullopt},
        {400, 1.05, 4, std::nullopt},
        {400, 1.199125, 4, 0},           // -0.5 truncated toward zero
        {400, 1.1999, 4, std::nullopt},  // -3.6: above the chart
        {400, 1.1001, 4, 395},
        {-7, 1.15, 4, std::nullopt},  // a failed measurement hides the marker
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(MarkerTop(c.height, scale, c.price, c.offset), c.top);
    }
    EXPECT_EQ(MarkerTop(400, {1.1, 1.2}, 1.15, 4), std::nullopt);  // upside-down scale
    EXPECT_EQ(MarkerTop(400, {1.2, 1.1}, std::nan(""), 4), std::nullopt);
}

TEST(ChartMarkerRules, DraggedPriceAndTop) {
    // The inverse of the placement: a marker placed for 1.15 proposes 1.15.
    EXPECT_DOUBLE_EQ(DraggedPrice(1.2, 1.1, 400, 196, 4), 1.15);
    EXPECT_DOUBLE_EQ(DraggedPrice(1.2, 1.1, 400, -4, 4), 1.2);
    EXPECT_DOUBLE_EQ(DraggedPrice(1.2, 1.1, 400, 396, 4), 1.1);

    EXPECT_EQ(DraggedTop(196, 500, 530, 400), 226);
    EXPECT_EQ(DraggedTop(196, 500, 250, 400), 0);
    EXPECT_EQ(DraggedTop(196, 500, 900, 400), 400);
    EXPECT_EQ(DraggedTop(196, 500, 500, 400), 196);
}

TEST(ChartMarkerRules, DecimalsOfADraggedPriceByFlags) {
    struct Case {
        std::int32_t flags;
        int decimals;
        const wchar_t* shown;  // 1.234567 as a dragged marker shows it
    };
    const Case cases[] = {
        {0x00, 5, L"1.23457"}, {0x01, 5, L"1.23457"}, {0x03, 0, L"1"},      {0x05, 1, L"1.2"},
        {0x09, 2, L"1.23"},    {0x11, 3, L"1.235"},   {0x21, 4, L"1.2346"}, {0x23, 0, L"1"},
        {0x30, 3, L"1.235"},   {0x40, 5, L"1.23457"}, {-1, 0, L"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(DragDecimals(c.flags), c.decimals);
        EXPECT_EQ(FormatPrice(1.234567, DragDecimals(c.flags)), c.shown);
    }
    EXPECT_EQ(DroppedText(1.234567, 0x23), L"-> 1");
    EXPECT_EQ(DroppedText(1.15, 0x09), L"-> 1.15");
    EXPECT_TRUE(IsDraggable(0x23));
    EXPECT_FALSE(IsDraggable(0x22));
}

TEST(ChartMarkerRules, ColourByType) {
    struct Case {
        std::int32_t type;
        std::int32_t colour;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {1, -1, 0x0000CC},  {2, -1, 0x064EE0},       {3, -1, 0x6633CC},
        {4, -1, 0xCC3366},  {0, -1, 0x1F851F},       {5, -1, 0x1F851F},
        {-3, -1, 0x1F851F}, {1, 0x123456, 0x123456}, {1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(MarkerColour(c.type, c.colour), c.shown);
    }
}

TEST(ChartMarkerRules, ReportsAndTexts) {
    EXPECT_EQ(ClickReport(L"Stop", 2, ModifierMask(true, false, true)), L"CLICK|Stop|2|5");
    EXPECT_EQ(MoveReport(L"tp|1", -1, ModifierMask(false, true, false), 1.15),
              L"MOVE|tp|1|-1|2|1.15000000");
    EXPECT_EQ(MarkerX(0), 225);
    EXPECT_EQ(MarkerX(-5), 225);
    EXPECT_EQ(MarkerX(40), 40);

    const std::wstring hundred(100, L'x');
    EXPECT_EQ(TooltipShown(hundred), std::wstring(78, L'x'));
    EXPECT_EQ(TooltipShown(L"short"), L"short");
}

TEST(ChartMarkerRules, DrawingAreaFromAColumnOfPixels) {
    const std::uint32_t border = 0x606060, area = 0x000000, scale = 0x808080;
    auto column = [&](int areaRows, std::uint32_t first, std::uint32_t second) {
        std::vector<std::uint32_t> pixels{first, second};
        pixels.insert(pixels.end(), static_cast<std::size_t>(areaRows) + 1, area);
        pixels.insert(pixels.end(), 5, scale);
        return pixels;
    };
    EXPECT_EQ(DrawingAreaFromColumn(column(400, border, border)), 400);
    EXPECT_EQ(DrawingAreaFromColumn(column(0, border, border)), 0);
    EXPECT_EQ(DrawingAreaFromColumn(column(400, border, 0x606061)), kUnreadableColumn);
    EXPECT_EQ(DrawingAreaFromColumn(column(400, area, area)), kUnreadableColumn);
    std::vector<std::uint32_t> toTheBottom{border, border, area, area, area};
    EXPECT_EQ(DrawingAreaFromColumn(toTheBottom), 2);
    EXPECT_EQ(DrawingAreaFromColumn(std::vector<std::uint32_t>{border, border}), kUnreadableColumn);
    EXPECT_EQ(DrawingAreaFromColumn({}), kUnreadableColumn);
}

TEST(ChartMarkerRules, MeasurementKeptFor200Milliseconds) {
    EXPECT_EQ(CachedDrawingArea(460, 60, 1000, 1199), 400);
    EXPECT_EQ(CachedDrawingArea(460, 60, 1000, 1200), std::nullopt);
    EXPECT_EQ(CachedDrawingArea(460, 60, 1000, 1000), std::nullopt);
    EXPECT_EQ(CachedDrawingArea(460, 60, 1000, 999), std::nullopt);  // the tick count wrapped
    EXPECT_EQ(CachedDrawingArea(460, 60, 0, 100), std::nullopt);
    EXPECT_EQ(CachedDrawingArea(460, 0, 1000, 1100), std::nullopt);
    EXPECT_EQ(UnreadDrawingArea(460, 60), 400);
    EXPECT_EQ(UnreadDrawingArea(460, 0), 440);
}

}  // namespace
