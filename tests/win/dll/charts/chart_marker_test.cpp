// Chart markers on the stand-in terminal's charts, driven from real JScript
// through window.external and by mouse and key messages posted to the
// marker windows, as the user's input reaches them.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "dll/charts/property_names.h"
#include "dll/charts/win/chart_float.h"
#include "dll/charts/win/chart_marker_classes.h"
#include "dll/charts/win/chart_marker_record.h"
#include "dll/charts/win/chart_marker_state.h"
#include "dll/charts/win/chart_markers.h"
#include "dll/exchange/win/panel_properties.h"
#include "tests/win/dll/charts/marker_fixture.h"
#include "tests/win/installer/app/screenshot.h"

namespace {

using namespace marker_test;
using halden::charts::ChartMarkerRecord;
using halden::charts::DragState;

constexpr wchar_t kScale[] = L"1.2|1.1";  // 400 pixels of drawing area: 0.00025 a pixel

class ChartMarkers : public ::testing::Test, protected MarkerFixture {
  protected:
    // AddMarker from script; the marker's windows.
    MarkerWindows Add(const std::wstring& id, double price, int type = 1, int flags = 0,
                      const std::wstring& text = L"Take profit") {
        EXPECT_EQ(
            Integer(L"external.AddMarker('" + id + L"', " + std::to_wstring(price) + L", '" + text +
                    L"', " + std::to_wstring(type) + L", -1, " + std::to_wstring(flags) + L")"),
            1);
        return Find(chart(), id);
    }
    static std::wstring DragText(const MarkerWindows& marker) {
        ChartMarkerRecord* record = RecordOf(marker.marker);
        std::lock_guard lock(record->lock);
        return record->dragText.value_or(L"");
    }
    static DragState StateOf(const MarkerWindows& marker) {
        ChartMarkerRecord* record = RecordOf(marker.marker);
        std::lock_guard lock(record->lock);
        return record->dragState;
    }
    // Places a floating chart apart from the others with a client area of
    // 600 x 460, a drawing area of 400 pixels.
    void PlaceFloating(HWND chart, int x, int y) {
        terminal().RunOnUiThread([&] {
            RECT rect{0, 0, 600, 460};
            ::AdjustWindowRectEx(&rect, ::GetWindowLongW(chart, GWL_STYLE), FALSE,
                                 ::GetWindowLongW(chart, GWL_EXSTYLE));
            ::SetWindowPos(chart, HWND_TOP, x, y, rect.right - rect.left, rect.bottom - rect.top,
                           SWP_SHOWWINDOW);
        });
        PumpFor(200);
    }
    HWND DragLine() const {
        return ::FindWindowExW(chart(), nullptr, halden::charts::kChartMarkerDragLineClassName,
                               nullptr);
    }

    // Mouse input at a point of the chart's client area, as it reaches the
    // drag handle: the cursor is put there too, so that the moves the system
    // makes up itself agree with the posted ones.
    void Mouse(const MarkerWindows& marker, UINT message, POINT inChart, WPARAM keys = 0) {
        POINT screen = inChart;
        ::ClientToScreen(chart(), &screen);
        ::SetCursorPos(screen.x, screen.y);
        POINT inHandle = screen;
        ::ScreenToClient(marker.drag, &inHandle);
        ::PostMessageW(marker.drag, message, keys, MAKELPARAM(inHandle.x, inHandle.y));
        PumpFor(30);
    }
    // Presses on the handle's middle and moves down by `dy` pixels.
    POINT PressAndMove(const MarkerWindows& marker, int dy) {
        const RECT handle = RectIn(chart(), marker.drag);
        const POINT start{handle.left + 8, handle.top + 8};
        Mouse(marker, WM_LBUTTONDOWN, start, MK_LBUTTON);
        Mouse(marker, WM_MOUSEMOVE, {start.x, start.y + dy / 2}, MK_LBUTTON);
        Mouse(marker, WM_MOUSEMOVE, {start.x, start.y + dy}, MK_LBUTTON);
        return start;
    }
};

TEST_F(ChartMarkers, WindowTreeStylesAndProperties) {
    SetDimensions(chart(), kScale);
    const MarkerWindows marker = Add(L"A", 1.15, 2);
    ASSERT_TRUE(marker.marker && marker.title && marker.drag && marker.tooltip);

    // The marker window: a hidden child of the chart until it is placed.
    EXPECT_EQ(::GetParent(marker.marker), chart());
    const LONG style = ::GetWindowLongW(marker.marker, GWL_STYLE);
    EXPECT_EQ(style & (WS_CHILD | WS_POPUP | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    const RECT placed = RectIn(chart(), marker.marker);
    EXPECT_EQ(placed.left, 225);
    EXPECT_EQ(placed.top, 196);  // 400 x 0.05 / 0.1 - 4
    EXPECT_EQ(placed.right - placed.left, 110);
    EXPECT_EQ(placed.bottom - placed.top, 16);
    RECT region{};
    EXPECT_NE(::GetWindowRgnBox(marker.marker, &region), ERROR);
    EXPECT_EQ(region.right, 109);  // rounded rectangle to (110, 16), exclusive
    wchar_t className[64] = {};
    ::GetClassNameW(marker.marker, className, 64);
    EXPECT_STREQ(className, L"VORNCHARTMARKER");
    EXPECT_EQ(::GetClassLongW(marker.marker, GCL_STYLE), CS_DBLCLKS);

    struct Child {
        HWND window;
        const wchar_t* className;
        int id;
        RECT rect;
    };
    for (const Child& child : {Child{marker.title, L"VORNCHARTMARKERTITLE", 1, {0, 0, 94, 16}},
                               Child{marker.drag, L"VORNCHARTMARKERDRAG", 2, {94, 0, 110, 16}}}) {
        SCOPED_TRACE(Narrow(child.className));
        ::GetClassNameW(child.window, className, 64);
        EXPECT_STREQ(className, child.className);
        EXPECT_EQ(::GetDlgCtrlID(child.window), child.id);
        EXPECT_TRUE(::GetWindowLongW(child.window, GWL_STYLE) & WS_VISIBLE);
        RECT rect = RectIn(marker.marker, child.window);
        EXPECT_TRUE(::EqualRect(&rect, &child.rect));
        EXPECT_EQ(::GetPropA(child.window, "clsptr"), ::GetPropA(marker.marker, "clsptr"));
    }
    EXPECT_NE(::GetPropA(marker.marker, "clsptr"), nullptr);
    LOGFONTW font{};
    ASSERT_TRUE(::GetObjectW(::GetPropA(marker.title, "myfont"), sizeof font, &font));
    EXPECT_STREQ(font.lfFaceName, L"Arial");
    EXPECT_EQ(font.lfHeight, -10);
    EXPECT_NE(::GetPropA(marker.drag, "myicon"), nullptr);
    // Type 2 paints the title orange-red: the colour value 0x064EE0.
    ::RedrawWindow(marker.title, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    {
        HDC dc = ::GetDC(marker.title);
        EXPECT_EQ(::GetPixel(dc, 1, 1), static_cast<COLORREF>(0x064EE0));
        ::ReleaseDC(marker.title, dc);
    }

    // The tooltip: a balloon for the title, created for the marker window
    // (the system makes the top-level window above it the owner).
    ::GetClassNameW(marker.tooltip, className, 64);
    EXPECT_STREQ(className, L"tooltips_class32");
    EXPECT_EQ(::GetWindow(marker.tooltip, GW_OWNER), ::GetAncestor(marker.marker, GA_ROOT));
    EXPECT_EQ(
        ::GetWindowLongW(marker.tooltip, GWL_STYLE) & (WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON),
        WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON);
    EXPECT_EQ(::SendMessageW(marker.tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);

    // It goes with the marker.
    HWND tooltip = marker.tooltip;
    EXPECT_EQ(Integer(L"external.RemoveMarker('A')"), 1);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(tooltip) && !::IsWindow(marker.marker); }));
}

TEST_F(ChartMarkers, OneMarkerPerIdAndChart) {
    SetDimensions(chart(), kScale);
    Add(L"A", 1.15);
    EXPECT_EQ(Integer(L"external.AddMarker('a', 1.13, 'other', 3, -1, 0)"), 0);
    EXPECT_EQ(MarkerWindowsOn(chart()).size(), 1u);
    const MarkerWindows first = Find(chart(), L"A");
    EXPECT_EQ(RecordOf(first.marker)->text, L"Take profit");
    EXPECT_EQ(RectIn(chart(), first.marker).top, 196);  // price unchanged

    // The same id on another chart is another marker.
    const standin::ChartWindows other = terminal().chart(0);
    SetDimensions(other.chart, kScale);
    BindPage(other.frame, other.chart);
    EXPECT_EQ(Integer(L"external.AddMarker('A', 1.15, 'x', 1, -1, 0)"), 1);
    EXPECT_EQ(MarkerWindowsOn(other.chart).size(), 1u);
    EXPECT_EQ(Integer(L"external.RemoveAllMarkers()"), 1);
    EXPECT_TRUE(PumpUntil([&] { return MarkerWindowsOn(other.chart).empty(); }));

    // A page without a chart (an HTML window) has no markers.
    BindPage(other.frame, nullptr);
    EXPECT_EQ(Integer(L"external.AddMarker('B', 1.15, 'x', 1, -1, 0)"), 0);
    EXPECT_EQ(Integer(L"external.RemoveAllMarkers()"), 0);
}

TEST_F(ChartMarkers, FullTableCreatesNothing) {
    auto& table = halden::charts::ChartMarkers();
    ChartMarkerRecord occupant;  // on no chart
    std::vector<std::size_t> filled;
    {
        std::lock_guard lock(halden::charts::ChartMarkerLock());
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (!table[i]) {
                table[i] = &occupant;
                filled.push_back(i);
            }
        }
    }
    EXPECT_EQ(Integer(L"external.AddMarker('A', 1.15, 'x', 1, -1, 0)"), 0);
    EXPECT_TRUE(MarkerWindowsOn(chart()).empty());
    {
        std::lock_guard lock(halden::charts::ChartMarkerLock());
        for (std::size_t i : filled) table[i] = nullptr;
    }
    EXPECT_EQ(Integer(L"external.AddMarker('A', 1.15, 'x', 1, -1, 0)"), 1);
}

// The page's price scale decides where a marker stands and whether it shows.
TEST_F(ChartMarkers, PlacementFollowsThePriceScale) {
    SetDimensions(chart(), kScale);
    const MarkerWindows marker = Add(L"A", 1.15);
    ASSERT_TRUE(WaitForTop(marker, 196));
    struct Case {
        const wchar_t* dimensions;
        std::optional<int> top;
    };
    const Case cases[] = {
        {L"1.3|1.1", 296},            // 400 x 0.15 / 0.2 - 4
        {L"1.15|1.1", std::nullopt},  // on the top price
        {L"1.2|1.15", std::nullopt},  // on the bottom price
        {L"1.3|1.2", std::nullopt},   // below the chart
        {L"1.2|0", std::nullopt},    {L"1.2", std::nullopt},
        {L"", std::nullopt},         {L"1.16|1.1", 62},  // 400 x 0.01 / 0.06 - 4 = 62.67: truncated
        {L"1.2|1.1", 196},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.dimensions));
        SetDimensions(chart(), c.dimensions);
        EXPECT_TRUE(WaitForTop(marker, c.top));
    }
}

TEST_F(ChartMarkers, PriceUpdatesAndMarkerX) {
    SetDimensions(chart(), kScale);
    const MarkerWindows marker = Add(L"A", 1.15);
    EXPECT_EQ(Integer(L"external.UpdateMarkerPrice('a', 1.17, 0)"), 1);
    EXPECT_EQ(RectIn(chart(), marker.marker).top, 116);
    EXPECT_EQ(Integer(L"external.UpdateMarkerPrice('none', 1.17, 0)"), 0);

    // A new x shows when the marker next moves.
    Script(L"external.SetChartMarkerX(300)");
    PumpFor(250);
    EXPECT_EQ(RectIn(chart(), marker.marker).left, 225);
    EXPECT_EQ(Integer(L"external.UpdateMarkerPrice('A', 1.15, 0)"), 1);
    EXPECT_EQ(RectIn(chart(), marker.marker).left, 300);
    Script(L"external.SetChartMarkerX(-4)");
    EXPECT_EQ(Integer(L"external.UpdateMarkerPrice('A', 1.17, 0)"), 1);
    EXPECT_EQ(RectIn(chart(), marker.marker).left, 225);
}

TEST_F(ChartMarkers, TextAndTooltip) {
    SetDimensions(chart(), kScale);
    const MarkerWindows marker = Add(L"A", 1.15, 1, 0, L"Stop loss");
    ChartMarkerRecord* record = RecordOf(marker.marker);
    EXPECT_EQ(Integer(L"external.SetMarkerText('A', 'STOP LOSS')"), 1);
    EXPECT_EQ(record->text, L"Stop loss");
    EXPECT_EQ(Integer(L"external.SetMarkerText('a', 'Stop 2')"), 1);
    EXPECT_EQ(record->text, L"Stop 2");
    EXPECT_EQ(Integer(L"external.SetMarkerText('B', 'x')"), 0);

    // The tooltip asks the marker window for the title's text.
    auto shown = [&] {
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = marker.tooltip;
        info.hdr.idFrom = reinterpret_cast<UINT_PTR>(marker.title);
        info.hdr.code = TTN_GETDISPINFOW;
        info.uFlags = TTF_IDISHWND;
        ::SendMessageW(marker.marker, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        return std::wstring(info.lpszText ? info.lpszText : L"(null)");
    };
    EXPECT_EQ(shown(), L"");
    const std::wstring hundred = std::wstring(50, L'a') + std::wstring(50, L'b');
    EXPECT_EQ(Integer(L"external.SetMarkerTooltip('A', '" + hundred + L"')"), 1);
    EXPECT_EQ(shown(), hundred.substr(0, 78));
    EXPECT_EQ(Integer(L"external.SetMarkerTooltip('A', 'Short')"), 1);
    EXPECT_EQ(Integer(L"external.SetMarkerTooltip('A', 'SHORT')"), 1);
    EXPECT_EQ(shown(), L"Short");
    EXPECT_EQ(Integer(L"external.SetMarkerTooltip('B', 'x')"), 0);
}

TEST_F(ChartMarkers, ClickReportsIdTypeAndKeys) {
    SetDimensions(chart(), kScale);
    const MarkerWindows marker = Add(L"Entry", 1.15, 3);
    ::PostMessageW(marker.title, WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(10, 8));
    EXPECT_TRUE(PumpUntil([&] { return MarkerAction(chart()) == L"CLICK|Entry|3|3"; }));
    ::PostMessageW(marker.title, WM_LBUTTONUP, 0, MAKELPARAM(10, 8));
    EXPECT_TRUE(PumpUntil([&] { return MarkerAction(chart()) == L"CLICK|Entry|3|0"; }));
}

// Press, move and release on the drag handle: the marker follows, shows the
// proposed price, reports the drop and waits for the page's answer.
TEST_F(ChartMarkers, DragDropAndAnswer) {
    SetDimensions(chart(), kScale);
    const MarkerWindows marker = Add(L"A", 1.15, 2, 0x09);  // draggable, two decimals
    const POINT start = PressAndMove(marker, 30);
    EXPECT_EQ(::GetCapture(), marker.drag);
    EXPECT_EQ(StateOf(marker), DragState::kDragging);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(marker.drag, "indrag")), 1);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(marker.drag, "mt4drawingareaheight")), 400);
    EXPECT_STREQ(static_cast<const char*>(::GetPropA(marker.drag, "pmin")), "1.100000");
    EXPECT_STREQ(static_cast<const char*>(::GetPropA(marker.drag, "pmax")), "1.200000");
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(marker.drag, "indrag-windowx")), 225);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(marker.drag, "indrag-windowy")), 196);
    EXPECT_EQ(RectIn(chart(), marker.marker).top, 226);
    EXPECT_EQ(DragText(marker), L"1.14");  // 1.2 - 230 / 400 x 0.1 = 1.1425
    HWND line = DragLine();
    ASSERT_NE(line, nullptr);
    const RECT lineRect = RectIn(chart(), line);
    EXPECT_EQ(lineRect.left, 335);
    EXPECT_EQ(lineRect.top, 232);
    EXPECT_EQ(lineRect.bottom - lineRect.top, 1);
    EXPECT_TRUE(::IsWindowVisible(line));

    Mouse(marker, WM_LBUTTONUP, {start.x, start.y + 30}, MK_SHIFT);
    EXPECT_EQ(MarkerAction(chart()), L"MOVE|A|2|2|1.14250000");
    EXPECT_EQ(StateOf(marker), DragState::kDropped);
    EXPECT_EQ(DragText(marker), L"-> 1.14");
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(::GetPropA(marker.drag, "indrag"), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return DragLine() == nullptr; }));

    // Until the page answers, the marker does not move again.
    PressAndMove(marker, 40);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(RectIn(chart(), marker.marker).top, 226);
    Mouse(marker, WM_LBUTTONUP, {start.x, start.y + 40});
    EXPECT_EQ(DragText(marker), L"-> 1.14");

    // The chart scrolls: the dropped marker stays until the page answers.
    SetDimensions(chart(), L"1.3|1.1");
    PumpFor(300);
    EXPECT_EQ(RectIn(chart(), marker.marker).top, 226);
    EXPECT_EQ(Integer(L"external.UpdateMarkerPrice('A', 1.2, 0)"), 1);
    PumpFor(150);
    EXPECT_EQ(RectIn(chart(), marker.marker).top, 226);
    EXPECT_EQ(DragText(marker), L"-> 1.14");

    // Confirmed at the dropped price: placed on the new scale.
    EXPECT_EQ(Integer(L"external.UpdateMarkerPrice('A', 1.1425, 1)"), 1);
    EXPECT_EQ(StateOf(marker), DragState::kIdle);
    EXPECT_EQ(DragText(marker), L"");
    EXPECT_EQ(RectIn(chart(), marker.marker).top, 311);  // 400 x 0.1575 / 0.2 - 4
}

TEST_F(ChartMarkers, EscapeAndReleaseAtTheStartHeightCancel) {
    SetDimensions(chart(), kScale);
    const MarkerWindows marker = Add(L"A", 1.15, 2, 0x23);
    SetMarkerAction(chart(), L"untouched");

    // Escape while dragging: back to its price, no report.
    PressAndMove(marker, 40);
    EXPECT_EQ(RectIn(chart(), marker.marker).top, 236);
    EXPECT_EQ(DragText(marker), L"1");  // no decimals
    ::PostMessageW(marker.drag, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    EXPECT_TRUE(WaitForTop(marker, 196));
    EXPECT_EQ(StateOf(marker), DragState::kIdle);
    EXPECT_EQ(DragText(marker), L"");
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return DragLine() == nullptr; }));

    // Moved and brought back: released where it started.
    const POINT start = PressAndMove(marker, 25);
    Mouse(marker, WM_MOUSEMOVE, start, MK_LBUTTON);
    Mouse(marker, WM_LBUTTONUP, start);
    EXPECT_EQ(StateOf(marker), DragState::kIdle);
    EXPECT_TRUE(WaitForTop(marker, 196));
    EXPECT_TRUE(PumpUntil([&] { return DragLine() == nullptr; }));

    // The page cancels a drag that still runs.
    PressAndMove(marker, 25);
    EXPECT_EQ(Integer(L"external.UpdateMarkerPrice('A', 1.15, 1)"), 1);
    EXPECT_TRUE(PumpUntil([&] { return ::GetCapture() == nullptr; }));
    EXPECT_TRUE(WaitForTop(marker, 196));
    EXPECT_EQ(MarkerAction(chart()), L"untouched");
}

TEST_F(ChartMarkers, DragNeedsADraggableMarkerAndAKnownScale) {
    SetDimensions(chart(), kScale);
    const MarkerWindows fixed = Add(L"Fixed", 1.15, 1, 0x08);
    PressAndMove(fixed, 30);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(RectIn(chart(), fixed.marker).top, 196);

    const MarkerWindows loose = Add(L"Loose", 1.17, 1, 0x01);
    EXPECT_EQ(RectIn(chart(), loose.marker).top, 116);
    // The scale goes away: the marker hides at its next tick; a press
    // before that starts no drag.
    halden::exchange::SetPanelProperty(frame(), L"WindowDimensions", L"1.2|0");
    PressAndMove(loose, 30);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(StateOf(loose), DragState::kIdle);
}

TEST_F(ChartMarkers, RemovalAndClosingTheChart) {
    SetDimensions(chart(), kScale);
    Add(L"A", 1.15);
    Add(L"B", 1.16);
    Add(L"C", 1.17);
    EXPECT_EQ(Integer(L"external.RemoveMarker('b')"), 1);
    EXPECT_EQ(Integer(L"external.RemoveMarker('B')"), 0);
    EXPECT_TRUE(PumpUntil([&] { return MarkerWindowsOn(chart()).size() == 2; }));
    EXPECT_EQ(Integer(L"external.RemoveAllMarkers()"), 2);
    EXPECT_EQ(Integer(L"external.RemoveAllMarkers()"), 0);
    EXPECT_TRUE(PumpUntil([&] { return MarkerWindowsOn(chart()).empty(); }));

    // What RemoveBrowser uses, from a thread of its own.
    Add(L"A", 1.15);
    int removed = -1;
    std::thread([&] { removed = halden::charts::RemoveChartMarkers(chart()); }).join();
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(PumpUntil([&] { return MarkerWindowsOn(chart()).empty(); }));

    // The terminal closes the chart: its markers leave the table.
    Add(L"A", 1.15);
    Add(L"D", 1.16);
    HWND closing = chart();
    HWND mdi = terminal().windows().mdiClient;
    HWND frameWindow = frame();
    terminal().RunOnUiThread([&] { ::SendMessageW(mdi, WM_MDIDESTROY, (WPARAM)frameWindow, 0); });
    EXPECT_FALSE(::IsWindow(closing));
    auto inTable = [&] {
        std::lock_guard lock(halden::charts::ChartMarkerLock());
        int count = 0;
        for (ChartMarkerRecord* record : halden::charts::ChartMarkers()) {
            if (record && record->chart == closing) ++count;
        }
        return count;
    };
    EXPECT_TRUE(PumpUntil([&] { return inTable() == 0; }));
}

// The drawing area read from the chart's pixels, its cache, and the charts
// that cannot be read.
TEST_F(ChartMarkers, DrawingAreaMeasurement) {
    HWND active = chart();
    PumpFor(200);  // painted
    // The column the measurement reads, as the stand-in paints it.
    {
        HDC dc = ::GetDC(active);
        const COLORREF border = ::GetPixel(dc, 2, 0);
        EXPECT_EQ(::GetPixel(dc, 2, 1), border);
        const COLORREF area = ::GetPixel(dc, 2, 2);
        EXPECT_NE(area, border);
        EXPECT_EQ(::GetPixel(dc, 2, 402), area);
        EXPECT_NE(::GetPixel(dc, 2, 403), area);
        ::ReleaseDC(active, dc);
    }
    EXPECT_EQ(halden::charts::DrawingAreaHeight(active), 400);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(active, "CHg")), 60);
    const DWORD takenAt =
        static_cast<DWORD>(reinterpret_cast<UINT_PTR>(::GetPropA(active, "CHgTime")));
    EXPECT_NE(takenAt, 0u);
    // Within 200 ms the kept gap answers, without a reading.
    ::SetPropA(active, "CHg", reinterpret_cast<HANDLE>(100));
    ::SetPropA(active, "CHgTime",
               reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(::GetTickCount() - 1)));
    EXPECT_EQ(halden::charts::DrawingAreaHeight(active), 360);
    // An old reading is read again.
    ::SetPropA(active, "CHgTime",
               reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(::GetTickCount() - 500)));
    EXPECT_EQ(halden::charts::DrawingAreaHeight(active), 400);

    // A chart behind the active one: the kept gap, else 20 pixels.
    HWND behind = terminal().chart(0).chart;
    RECT client{};
    ::GetClientRect(behind, &client);
    EXPECT_EQ(halden::charts::DrawingAreaHeight(behind), client.bottom - 20);
    ::SetPropA(behind, "CHg", reinterpret_cast<HANDLE>(60));
    EXPECT_EQ(halden::charts::DrawingAreaHeight(behind), client.bottom - 60);
    ::SetPropA(behind, "CHg", nullptr);

    // A window that is not banded like a chart.
    HWND plain = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50,
                                   nullptr, nullptr, nullptr, nullptr);
    PumpFor(100);
    EXPECT_EQ(halden::charts::DrawingAreaHeight(plain), -7);
    EXPECT_EQ(::GetPropA(plain, "CHg"), nullptr);
    ::DestroyWindow(plain);
}

// A floating chart stays visible while the terminal is minimised; markers of
// docked charts hide.
TEST_F(ChartMarkers, MinimisedTerminalHidesDockedMarkersOnly) {
    const standin::ChartWindows docked = terminal().chart(0);
    const standin::ChartWindows floating = terminal().chart(1);
    ASSERT_EQ(DetachChart2(floating.chart, 0), 0);
    ASSERT_EQ(::GetAncestor(floating.chart, GA_PARENT), ::GetDesktopWindow());
    PlaceFloating(floating.chart, 700, 100);
    SetDimensions(floating.chart, kScale);
    SetDimensions(docked.chart, kScale);
    BindPage(floating.frame, floating.chart);
    const MarkerWindows onFloating = Add(L"F", 1.15);
    BindPage(docked.frame, docked.chart);
    EXPECT_EQ(Integer(L"external.AddMarker('D', 1.15, 'x', 1, -1, 0)"), 1);
    const MarkerWindows dockedMarker = Find(docked.chart, L"D");
    ASSERT_TRUE(WaitForTop(onFloating, 196));

    HWND main = terminal().windows().main;
    terminal().RunOnUiThread([&] { ::ShowWindow(main, SW_MINIMIZE); });
    EXPECT_TRUE(WaitForTop(dockedMarker, std::nullopt));
    PumpFor(300);
    EXPECT_TRUE(::GetWindowLongW(onFloating.marker, GWL_STYLE) & WS_VISIBLE);
    terminal().RunOnUiThread([&] { ::ShowWindow(main, SW_RESTORE); });
    EXPECT_TRUE(WaitForTop(onFloating, 196));

    // Docked again, the chart's markers follow the terminal's main window.
    EXPECT_EQ(ReattachChart(floating.chart), 0);
    terminal().RunOnUiThread([&] { ::ShowWindow(main, SW_MINIMIZE); });
    EXPECT_TRUE(WaitForTop(onFloating, std::nullopt));
    terminal().RunOnUiThread([&] { ::ShowWindow(main, SW_RESTORE); });
}

// The terminal closes while its floating charts carry markers: the charts
// are docked again first, then go with their frames, and their markers with
// them, while the markers' thread keeps serving its messages.
TEST_F(ChartMarkers, TerminalClosingWithFloatingChartsTakesTheirMarkers) {
    const std::vector<standin::ChartWindows> charts = terminal().charts();
    ASSERT_GE(charts.size(), 2u);
    // The first chart floats with its markers, the second gets them once it
    // floats, behind its Dock button.
    const int flags[] = {0, 3};
    for (std::size_t i = 0; i < 2; ++i) {
        SetDimensions(charts[i].chart, kScale);
        BindPage(charts[i].frame, charts[i].chart);
        if (i == 0) {
            Add(L"A", 1.15);
            Add(L"B", 1.16);
        }
        ASSERT_EQ(DetachChart2(charts[i].chart, flags[i]), 0);
        PlaceFloating(charts[i].chart, 680, 20 + 505 * static_cast<int>(i));
        if (i == 1) {
            Add(L"A", 1.15);
            Add(L"B", 1.16);
        }
    }
    // Both at their price, whatever their frames do: a floating chart is
    // measured from its own pixels.
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(WaitForTop(Find(charts[i].chart, L"A"), 196)) << i;
    }
    auto inTable = [&] {
        std::lock_guard lock(halden::charts::ChartMarkerLock());
        int count = 0;
        for (ChartMarkerRecord* record : halden::charts::ChartMarkers()) {
            for (std::size_t i = 0; i < 2; ++i) count += record && record->chart == charts[i].chart;
        }
        return count;
    };
    ASSERT_EQ(inTable(), 4);

    ::PostMessageW(terminal().windows().main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return terminal().closed(); }, 10000));
    EXPECT_TRUE(PumpUntil([&] {
        for (const auto& chart : charts) {
            if (::IsWindow(chart.chart)) return false;
        }
        return true;
    }));
    EXPECT_TRUE(PumpUntil([&] { return inTable() == 0; }));
    terminal().Stop();
}

TEST_F(ChartMarkers, Screenshot) {
    SetDimensions(chart(), L"1.21|1.09");
    Add(L"tp", 1.18, 1, 0x09, L"Take profit 1.18000");
    Add(L"entry", 1.15, 5, 0x09, L"Buy 0.10 at 1.15000");
    Add(L"sl", 1.12, 2, 0x09, L"Stop loss 1.12000");
    const MarkerWindows tp = Find(chart(), L"tp");
    Script(
        L"external.AddMarker('be', 1.16, 'Break even', 3, -1, 0); "
        L"external.AddMarker('news', 1.10, 'News 14:30', 4, -1, 0)");
    // One marker in the middle of a drag.
    PressAndMove(tp, 24);
    PumpFor(300);
    // The picture is taken on a thread of its own: the marker windows' thread
    // keeps answering their painting meanwhile.
    bool saved = false;
    std::atomic<bool> done{false};
    std::thread shooter([&] {
        saved = app_test::SaveScreenshot(frame(), L"chart-markers");
        done = true;
    });
    PumpUntil([&] { return done.load(); }, 20000);
    shooter.join();
    EXPECT_TRUE(saved);
    Mouse(tp, WM_LBUTTONUP, {RectIn(chart(), tp.drag).left + 8, RectIn(chart(), tp.drag).top + 8});
}

}  // namespace
