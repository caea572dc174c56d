// In MetaTrader 5 mode a marker's price row lies 8 pixels below its top
// rather than 4. The mode lasts for the process: a program of its own.
#include <gtest/gtest.h>

#include <windows.h>

#include "dll/core/terminal_mode.h"
#include "tests/win/dll/charts/marker_fixture.h"

namespace {

using namespace marker_test;

class ChartMarkersMetaTrader5 : public ::testing::Test, protected MarkerFixture {};

TEST_F(ChartMarkersMetaTrader5, PriceRowEightPixelsBelowTheTop) {
    halden::SwitchToMetaTrader5Mode();
    SetDimensions(chart(), L"1.2|1.1");
    EXPECT_EQ(Integer(L"external.AddMarker('A', 1.15, 'x', 1, -1, 9)"), 1);
    const MarkerWindows marker = Find(chart(), L"A");
    EXPECT_TRUE(WaitForTop(marker, 192));  // 400 x 0.05 / 0.1 - 8

    // A drop at the marker's top proposes the price of the row 8 below it.
    const RECT handle = RectIn(chart(), marker.drag);
    auto post = [&](UINT message, int y) {
        POINT screen{handle.left + 8, y};
        ::ClientToScreen(chart(), &screen);
        ::SetCursorPos(screen.x, screen.y);
        POINT inHandle = screen;
        ::ScreenToClient(marker.drag, &inHandle);
        ::PostMessageW(marker.drag, message, 0, MAKELPARAM(inHandle.x, inHandle.y));
        PumpFor(30);
    };
    post(WM_LBUTTONDOWN, handle.top + 8);
    post(WM_MOUSEMOVE, handle.top + 48);
    post(WM_LBUTTONUP, handle.top + 48);
    EXPECT_EQ(MarkerAction(chart()), L"MOVE|A|1|0|1.14000000");  // 1.2 - (232 + 8) / 400 x 0.1
}

}  // namespace
