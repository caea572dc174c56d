// Paints a chart in bands (see BandsForChart): border rows, the drawing
// area's background, a separator and the time scale. Bars, grid and labels
// stay right of kChartContentLeft, so the column that measures the drawing
// area shows nothing but the bands.
#include <windows.h>

#include <algorithm>
#include <string>

#include "shared/win/text.h"
#include "shared/win/unique_gdi.h"
#include "tools/terminal/layout.h"
#include "tools/terminal/quotes.h"
#include "tools/terminal/terminal_core.h"
#include "tools/terminal/titles.h"

namespace standin {
namespace {

constexpr COLORREF kBorderColour = RGB(96, 96, 96);
constexpr COLORREF kBackgroundColour = RGB(0, 0, 0);
constexpr COLORREF kSeparatorColour = RGB(128, 128, 128);
constexpr COLORREF kScaleColour = RGB(32, 32, 32);
constexpr COLORREF kGridColour = RGB(40, 40, 56);
constexpr COLORREF kBullColour = RGB(0, 200, 0);
constexpr COLORREF kBearColour = RGB(220, 60, 60);
constexpr COLORREF kTextColour = RGB(230, 230, 230);
constexpr int kPriceScaleWidth = 56;

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    if (right <= left || bottom <= top) return;
    shared::win::UniqueBrush brush(::CreateSolidBrush(colour));
    RECT area{left, top, right, bottom};
    ::FillRect(dc, &area, brush.get());
}

void Text(HDC dc, int x, int y, const std::string& text) {
    std::wstring wide = shared::win::Utf8ToWide(text);
    ::TextOutW(dc, x, y, wide.c_str(), int(wide.size()));
}

// A price walk that depends only on the symbol, so a chart looks the same
// every time it is drawn.
void DrawBars(HDC dc, const std::string& symbol, int left, int right, int top, int bottom) {
    if (bottom - top < 40 || right - left < 20) return;
    unsigned seed = 2166136261u;
    for (unsigned char c : symbol) seed = (seed ^ c) * 16777619u;
    int middle = (top + bottom) / 2, range = (bottom - top) / 2 - 10;
    int price = middle;
    for (int x = left; x + 6 < right; x += 9) {
        seed = seed * 1103515245u + 12345u;
        int move = int((seed >> 16) % 21) - 10;
        int open = price, close = std::clamp(price + move, middle - range, middle + range);
        int high = std::min(open, close) - int((seed >> 8) % 6);
        int low = std::max(open, close) + int((seed >> 4) % 6);
        COLORREF colour = close <= open ? kBullColour : kBearColour;
        Fill(dc, x + 2, high, x + 3, low, colour);
        Fill(dc, x, std::min(open, close), x + 5, std::max(open, close) + 1, colour);
        price = close;
    }
}

}  // namespace

void TerminalCore::PaintChart(HWND chart, HDC target) {
    ChartRecord record;
    {
        std::lock_guard lock(stateMutex);
        const ChartRecord* found = FindChart(chart);
        if (!found) return;
        record = *found;
    }
    RECT client;
    ::GetClientRect(chart, &client);
    int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return;
    shared::win::UniqueMemoryDc dc(::CreateCompatibleDC(target));
    shared::win::UniqueBitmap bitmap(::CreateCompatibleBitmap(target, width, height));
    if (!dc || !bitmap) return;
    HGDIOBJ oldBitmap = ::SelectObject(dc.get(), bitmap.get());

    ChartBands bands = BandsForChart(height);
    Fill(dc.get(), 0, 0, width, std::min(kChartBorderRows, height), kBorderColour);
    Fill(dc.get(), 0, bands.areaTop, width, bands.areaBottom, kBackgroundColour);
    if (bands.hasScale) {
        Fill(dc.get(), 0, bands.areaBottom, width, bands.areaBottom + 1, kSeparatorColour);
        Fill(dc.get(), 0, bands.areaBottom + 1, width, height, kScaleColour);
    }
    int plotRight = width - kPriceScaleWidth;
    ::SetBkMode(dc.get(), TRANSPARENT);
    ::SetTextColor(dc.get(), kTextColour);
    HGDIOBJ oldFont = ::SelectObject(dc.get(), ::GetStockObject(DEFAULT_GUI_FONT));
    int middle = (bands.areaTop + bands.areaBottom) / 2;
    for (int y = bands.areaTop + 40; y + 10 < bands.areaBottom; y += 60) {
        for (int x = kChartContentLeft + 4; x < plotRight; x += 4) {
            ::SetPixel(dc.get(), x, y, kGridColour);
        }
        Text(dc.get(), plotRight + 4, y - 6, MadeUpQuote(record.symbol, (middle - y) * 5));
    }
    Fill(dc.get(), plotRight, bands.areaTop, plotRight + 1, bands.areaBottom, kSeparatorColour);
    DrawBars(dc.get(), record.symbol, kChartContentLeft + 10, plotRight - 4, bands.areaTop + 30,
             bands.areaBottom - 10);

    int x = kChartContentLeft + 4;
    Text(dc.get(), x, bands.areaTop + 4,
         ChartTitle({record.symbol, record.period}) + "   ticks " +
             std::to_string(record.chartTicks));
    std::string extras;
    if (!record.templateName.empty()) extras += "template " + record.templateName + "   ";
    for (const std::string& program : record.programs) extras += program + "   ";
    if (!extras.empty()) Text(dc.get(), x, bands.areaTop + 18, extras);
    if (bands.hasScale) {
        for (int i = 0, tx = x; tx + 40 < plotRight; ++i, tx += 120) {
            Text(dc.get(), tx, bands.areaBottom + 6, std::to_string(i % 24) + ":00");
        }
    }
    ::SelectObject(dc.get(), oldFont);

    ::BitBlt(target, 0, 0, width, height, dc.get(), 0, 0, SRCCOPY);
    ::SelectObject(dc.get(), oldBitmap);
}

}  // namespace standin
