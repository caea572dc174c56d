// Members of IWBCustomizer for the price markers on the panel's chart.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 65
HRESULT CWBCustomizer::AddMarker(BSTR MarkerId, DOUBLE MarkerPrice, BSTR MarkerText,
                                 LONG MarkerType, LONG MarkerColour, LONG MarkerFlags,
                                 LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 66
HRESULT CWBCustomizer::RemoveMarker(BSTR MarkerId, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 67
HRESULT CWBCustomizer::RemoveAllMarkers(LONG* RetVal) {
    return NotImplemented(RetVal);
}

// DISPID 68
HRESULT CWBCustomizer::SetMarkerText(BSTR MarkerId, BSTR MarkerText, LONG* RetVal) {
    return NotImplemented(RetVal);
}

// DISPID 69
HRESULT CWBCustomizer::SetMarkerTooltip(BSTR MarkerId, BSTR TooltipText, LONG* RetVal) {
    return NotImplemented(RetVal);
}

// DISPID 70
HRESULT CWBCustomizer::UpdateMarkerPrice(BSTR MarkerId, DOUBLE NewPrice, LONG CancelDrag,
                                         LONG* RetVal) {
    return NotImplemented(RetVal);
}

// DISPID 95
HRESULT CWBCustomizer::SetChartMarkerX(LONG OverrideX) {
    return NotImplemented();
}

}  // namespace halden::script
