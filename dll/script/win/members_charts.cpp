// Members of IWBCustomizer for floating charts, driving the terminal and its strategy
// tester, and chart markers.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 29
HRESULT CWBCustomizer::ForceTick() {
    return NotImplemented();
}

// DISPID 36
HRESULT CWBCustomizer::DetachMT4Window(LONG Flags) {
    return NotImplemented();
}

// DISPID 37
HRESULT CWBCustomizer::AttachMT4Window() {
    return NotImplemented();
}

// DISPID 38
HRESULT CWBCustomizer::get_IsMT4WindowDetached(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 43
HRESULT CWBCustomizer::StartStrategyTester() {
    return NotImplemented();
}

// DISPID 44
HRESULT CWBCustomizer::PauseStrategyTester() {
    return NotImplemented();
}

// DISPID 45
HRESULT CWBCustomizer::get_IsStrategyTester(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 47
HRESULT CWBCustomizer::OpenChart(BSTR Symbol, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 48
HRESULT CWBCustomizer::get_StrategyTesterPaused(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 62
HRESULT CWBCustomizer::OpenChartAndScript(BSTR Symbol, LONG Timeframe, LONG ObjectType,
                                          BSTR ObjectName, LONG Flags, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 63
HRESULT CWBCustomizer::FindEAWindow(BSTR EAName, LONG EAId, BSTR InstanceText, LONG* WindowHandle) {
    return NotImplemented(WindowHandle);
}

// DISPID 64
HRESULT CWBCustomizer::ShowMDIWindow(LONG WindowHandle, LONG* Result) {
    return NotImplemented(Result);
}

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

// DISPID 83
HRESULT CWBCustomizer::BringMT4ToFront() {
    return NotImplemented();
}

// DISPID 92
HRESULT CWBCustomizer::ChangeSymbol(BSTR Symbol, LONG Timeframe, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 95
HRESULT CWBCustomizer::SetChartMarkerX(LONG OverrideX) {
    return NotImplemented();
}

}  // namespace halden::script
