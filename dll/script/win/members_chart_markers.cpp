// Members of IWBCustomizer for the price markers on the panel's chart. Each
// acts on the chart window of the page's panel; a page without one (an HTML
// window) finds no markers and creates none.
#include "dll/charts/win/chart_marker_operations.h"
#include "dll/charts/win/chart_markers.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 65
HRESULT CWBCustomizer::AddMarker(BSTR MarkerId, DOUBLE MarkerPrice, BSTR MarkerText,
                                 LONG MarkerType, LONG MarkerColour, LONG MarkerFlags,
                                 LONG* Result) {
    return Answer(Result, [&] {
        return charts::AddChartMarker(
            Windows().chart,
            {Text(MarkerId), MarkerPrice, Text(MarkerText), MarkerType, MarkerColour, MarkerFlags});
    });
}

// DISPID 66
HRESULT CWBCustomizer::RemoveMarker(BSTR MarkerId, LONG* Result) {
    return Answer(Result,
                  [&] { return charts::RemoveChartMarker(Windows().chart, Text(MarkerId)); });
}

// DISPID 67
HRESULT CWBCustomizer::RemoveAllMarkers(LONG* RetVal) {
    return Answer(RetVal, [&] {
        HWND chart = Windows().chart;
        return chart ? charts::RemoveChartMarkers(chart) : 0;
    });
}

// DISPID 68
HRESULT CWBCustomizer::SetMarkerText(BSTR MarkerId, BSTR MarkerText, LONG* RetVal) {
    return Answer(RetVal, [&] {
        return charts::SetChartMarkerText(Windows().chart, Text(MarkerId), Text(MarkerText));
    });
}

// DISPID 69
HRESULT CWBCustomizer::SetMarkerTooltip(BSTR MarkerId, BSTR TooltipText, LONG* RetVal) {
    return Answer(RetVal, [&] {
        return charts::SetChartMarkerTooltip(Windows().chart, Text(MarkerId), Text(TooltipText));
    });
}

// DISPID 70
HRESULT CWBCustomizer::UpdateMarkerPrice(BSTR MarkerId, DOUBLE NewPrice, LONG CancelDrag,
                                         LONG* RetVal) {
    return Answer(RetVal, [&] {
        return charts::UpdateChartMarkerPrice(Windows().chart, Text(MarkerId), NewPrice,
                                              CancelDrag != 0);
    });
}

// DISPID 95
HRESULT CWBCustomizer::SetChartMarkerX(LONG OverrideX) {
    return Run([&] { charts::SetChartMarkerX(OverrideX); });
}

}  // namespace halden::script
