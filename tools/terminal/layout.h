// Where the terminal's windows sit, and how a chart is banded so that reading
// the chart's own pixels finds its drawing area.
#pragma once

namespace standin {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct LayoutMetrics {
    int toolBarHeight = 26;
    int sidePanelWidth = 240;
    int testerHeight = 140;
    int statusHeight = 22;
};

// Rectangles in the main window's client area.
struct MainLayout {
    Rect toolBar;
    Rect marketWatchBar;  // upper half of the left column
    Rect navigatorBar;    // lower half of the left column
    Rect testerBar;
    Rect statusArea;
    Rect mdiClient;
};
MainLayout LayoutMainWindow(int clientWidth, int clientHeight, const LayoutMetrics& metrics);

// A docked bar shows a caption strip above the pane it holds.
inline constexpr int kBarCaptionHeight = 18;
inline constexpr int kBarBorder = 2;
Rect PaneInBar(int barWidth, int barHeight);

// Market Watch pane: the symbol list above a strip of tabs.
inline constexpr int kMarketWatchTabHeight = 22;
Rect SymbolListInMarketWatch(int paneWidth, int paneHeight);
Rect TabsInMarketWatch(int paneWidth, int paneHeight);

// The tester's run/pause button, at the right of the tester page.
Rect PauseButtonInTesterPage(int pageWidth, int pageHeight);

// Default client size of a new chart window and the cascade step of new
// chart frames in the MDI client.
inline constexpr int kChartClientWidth = 600;
inline constexpr int kChartClientHeight = 460;
inline constexpr int kCascadeStep = 24;
inline constexpr int kCascadeSlots = 6;

// Rows of a chart window, from the top. Reading the column at x = 2: rows 0
// and 1 share the border colour, row 2 starts the drawing area's background,
// which runs on for `measuredHeight` more rows before the separator.
// Nothing but these bands is drawn left of kChartContentLeft.
inline constexpr int kChartBorderRows = 2;
inline constexpr int kChartBottomGap = 60;  // client height minus measured height
inline constexpr int kChartContentLeft = 6;
struct ChartBands {
    int areaTop = kChartBorderRows;  // first background row
    int areaBottom = 0;              // one past the last background row
    int measuredHeight = 0;          // background rows below row 2
    bool hasScale = false;           // separator row at areaBottom, time scale below
};
ChartBands BandsForChart(int clientHeight);

}  // namespace standin
