// Advert overlays on charts: the records in the process-wide table
// (advert_state.h), the fetch threads that keep their images, the chart
// window procedure that draws them and answers clicks, and their removal.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace halden::adverts {

struct OverlayRequest {
    std::int32_t type = 0;
    HWND chart = nullptr;
    std::int32_t xMargin = 0;
    std::int32_t yMargin = 0;
    std::int32_t corner = 0;
    std::int32_t refreshMinutes = 0;
    std::string data1;  // system code page
    std::int32_t data2 = 0;
};

// CreateHelper2's result: 0 refused (BlockAdvert, table full, set-up
// failed), 1 made, already there, or advertising disabled.
int CreateOverlay(const OverlayRequest& request);

// RemoveHelper's result: 1 when the overlay's procedure came off the chart.
int RemoveOverlay(HWND chart);

// What a chart's overlay holds now, for tests and diagnostics.
struct OverlayFacts {
    std::int32_t type = 0;
    std::string endpoint;
    std::string clickTarget;
    std::string panelTitle;
    std::int32_t xMargin = 0, yMargin = 0, corner = 0;
    std::int32_t refreshMinutes = 0;
    std::string data1;
    std::int32_t data2 = 0;
    bool hasImage = false;
    int imageWidth = 0, imageHeight = 0;
    std::int64_t nextFetch = 0;
    bool fetchRunning = false;
    int fetchesStarted = 0;
};
std::optional<OverlayFacts> InspectOverlay(HWND chart);

}  // namespace halden::adverts
