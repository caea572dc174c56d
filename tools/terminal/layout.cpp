#include "tools/terminal/layout.h"

#include <algorithm>

namespace standin {

MainLayout LayoutMainWindow(int clientWidth, int clientHeight, const LayoutMetrics& metrics) {
    int width = std::max(clientWidth, 0);
    int height = std::max(clientHeight, 0);
    MainLayout layout;
    int toolBottom = std::min(metrics.toolBarHeight, height);
    layout.toolBar = {0, 0, width, toolBottom};
    int statusTop = std::max(toolBottom, height - metrics.statusHeight);
    layout.statusArea = {0, statusTop, width, height};
    int testerTop = std::max(toolBottom, statusTop - metrics.testerHeight);
    layout.testerBar = {0, testerTop, width, statusTop};
    int sideRight = std::min(metrics.sidePanelWidth, width);
    int middle = toolBottom + (testerTop - toolBottom) / 2;
    layout.marketWatchBar = {0, toolBottom, sideRight, middle};
    layout.navigatorBar = {0, middle, sideRight, testerTop};
    layout.mdiClient = {sideRight, toolBottom, width, testerTop};
    return layout;
}

Rect PaneInBar(int barWidth, int barHeight) {
    int right = std::max(kBarBorder, barWidth - kBarBorder);
    int bottom = std::max(kBarCaptionHeight, barHeight - kBarBorder);
    return {kBarBorder, kBarCaptionHeight, right, bottom};
}

Rect SymbolListInMarketWatch(int paneWidth, int paneHeight) {
    return {0, 0, paneWidth, std::max(0, paneHeight - kMarketWatchTabHeight)};
}

Rect TabsInMarketWatch(int paneWidth, int paneHeight) {
    return {0, std::max(0, paneHeight - kMarketWatchTabHeight), paneWidth, paneHeight};
}

Rect PauseButtonInTesterPage(int pageWidth, int pageHeight) {
    int right = std::max(80, pageWidth - 12);
    return {right - 80, 8, right, std::min(32, std::max(8, pageHeight))};
}

ChartBands BandsForChart(int clientHeight) {
    ChartBands bands;
    if (clientHeight <= kChartBorderRows + 1) {
        bands.areaBottom = std::max(clientHeight, kChartBorderRows);
        return bands;  // no row below row 2 to count
    }
    // The separator and time scale need room of their own; a chart too short
    // for them is background down to its last row.
    if (clientHeight >= kChartBottomGap + kChartBorderRows + 2) {
        bands.measuredHeight = clientHeight - kChartBottomGap;
        bands.hasScale = true;
    } else {
        bands.measuredHeight = clientHeight - kChartBorderRows - 1;
    }
    bands.areaBottom = kChartBorderRows + 1 + bands.measuredHeight;
    return bands;
}

}  // namespace standin
