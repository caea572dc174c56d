// Members of IWBCustomizer that drive the terminal: ticks, charts, symbols
// and the strategy tester.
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

// DISPID 83
HRESULT CWBCustomizer::BringMT4ToFront() {
    return NotImplemented();
}

// DISPID 92
HRESULT CWBCustomizer::ChangeSymbol(BSTR Symbol, LONG Timeframe, LONG* Result) {
    return NotImplemented(Result);
}

}  // namespace halden::script
