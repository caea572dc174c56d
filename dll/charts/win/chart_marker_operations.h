// Chart markers as the page script members drive them. Every operation acts
// on the markers of one chart window, looked up by id (without regard to
// case) under the marker table's lock; markers are created on the calling
// thread, whose message loop then runs their timers, painting and drags.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace halden::charts {

struct NewMarker {
    std::wstring_view id;
    double price = 0;
    std::wstring_view text;
    std::int32_t type = 0;
    std::int32_t colour = -1;  // -1: by type
    std::int32_t flags = 0;
};

// 1 when the marker was created; 0 when the chart already has a marker with
// that id (which then stays as it was), the table is full or the chart
// window is none.
int AddChartMarker(HWND chart, const NewMarker& marker);
// 1 removed, 0 no such marker.
int RemoveChartMarker(HWND chart, std::wstring_view id);
// 1 found, 0 not found. A text equal to the old one, ignoring case, changes
// nothing.
int SetChartMarkerText(HWND chart, std::wstring_view id, std::wstring_view text);
int SetChartMarkerTooltip(HWND chart, std::wstring_view id, std::wstring_view tooltip);
// 1 found (also when a drag made it ignore the call), 0 not found.
int UpdateChartMarkerPrice(HWND chart, std::wstring_view id, double price, bool cancelDrag);
// The x of every marker of the process: the value when above 0, else 225.
void SetChartMarkerX(std::int32_t overrideX);

}  // namespace halden::charts
