#include "tools/terminal/terminal_icon.h"

#include "shared/win/unique_gdi.h"

namespace standin {
namespace {

constexpr int kSize = 16;

void Fill(HDC dc, RECT area, COLORREF colour) {
    shared::win::UniqueBrush brush(::CreateSolidBrush(colour));
    ::FillRect(dc, &area, brush.get());
}

// Three candles on dark blue: green, red, green.
HICON DrawIcon() {
    shared::win::UniqueBitmap colour;
    {
        shared::win::WindowDc screen(nullptr);
        colour.reset(::CreateCompatibleBitmap(screen.get(), kSize, kSize));
    }
    shared::win::UniqueBitmap mask(::CreateBitmap(kSize, kSize, 1, 1, nullptr));
    shared::win::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    if (!colour || !mask || !dc) return nullptr;
    HGDIOBJ old = ::SelectObject(dc.get(), colour.get());
    Fill(dc.get(), {0, 0, kSize, kSize}, RGB(16, 32, 96));
    Fill(dc.get(), {2, 6, 5, 13}, RGB(0, 200, 0));
    Fill(dc.get(), {7, 3, 10, 10}, RGB(220, 40, 40));
    Fill(dc.get(), {12, 2, 15, 8}, RGB(0, 200, 0));
    ::SelectObject(dc.get(), mask.get());
    ::PatBlt(dc.get(), 0, 0, kSize, kSize, BLACKNESS);  // every pixel opaque
    ::SelectObject(dc.get(), old);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour.get();
    info.hbmMask = mask.get();
    return ::CreateIconIndirect(&info);  // copies both bitmaps
}

}  // namespace

HICON TerminalSmallIcon() {
    static const HICON icon = DrawIcon();
    return icon;
}

}  // namespace standin
