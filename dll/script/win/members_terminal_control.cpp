// Members of IWBCustomizer that drive the terminal: ticks, charts, symbols
// and the strategy tester. They act on the page's own chart and its frame.
#include <cstdint>
#include <string>

#include "dll/charts/win/terminal_control.h"
#include "dll/core/win/terminal_messages.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/win/text.h"

namespace halden::script {
namespace {

// Window handles reach page script as 32-bit integers.
LONG WindowNumber(HWND window) {
    return static_cast<LONG>(reinterpret_cast<std::intptr_t>(window));
}
HWND WindowFromNumber(LONG window) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(window));
}

}  // namespace

// DISPID 29
HRESULT CWBCustomizer::ForceTick() {
    return Run([&] {
        halden::ForceTick(windows_.chart);
        halden::ForceTick(windows_.frame);
    });
}

// DISPID 43
HRESULT CWBCustomizer::StartStrategyTester() {
    return Run([] { charts::StartTester(); });
}

// DISPID 44
HRESULT CWBCustomizer::PauseStrategyTester() {
    return Run([] { charts::PauseTester(); });
}

// DISPID 45
HRESULT CWBCustomizer::get_IsStrategyTester(LONG* pVal) {
    return Answer(pVal, [&] { return charts::IsStrategyTesterFrame(windows_.frame) ? 1 : 0; });
}

// DISPID 47
HRESULT CWBCustomizer::OpenChart(BSTR Symbol, LONG* Result) {
    return Answer(Result, [&] { return charts::OpenChart(Text(Symbol)); });
}

// DISPID 48
HRESULT CWBCustomizer::get_StrategyTesterPaused(LONG* pVal) {
    return Answer(pVal, [] { return charts::TesterIsPaused(); });
}

// DISPID 62
HRESULT CWBCustomizer::OpenChartAndScript(BSTR Symbol, LONG Timeframe, LONG ObjectType,
                                          BSTR ObjectName, LONG Flags, LONG* Result) {
    return Answer(Result, [&] {
        charts::NewChartRequest request;
        request.symbol = Text(Symbol);
        request.timeframe = Timeframe;
        request.objectType = ObjectType;
        request.objectName = Text(ObjectName);
        request.flags = Flags;
        return WindowNumber(charts::OpenChartAndScript(windows_.frame, request));
    });
}

// DISPID 63
HRESULT CWBCustomizer::FindEAWindow(BSTR EAName, LONG EAId, BSTR InstanceText, LONG* WindowHandle) {
    return Answer(WindowHandle, [&] {
        return WindowNumber(
            charts::FindProgramWindow(windows_.frame, Text(EAName), EAId, Text(InstanceText)));
    });
}

// DISPID 64
HRESULT CWBCustomizer::ShowMDIWindow(LONG WindowHandle, LONG* Result) {
    return Answer(Result, [&] { return charts::ShowMdiWindow(WindowFromNumber(WindowHandle)); });
}

// DISPID 83
HRESULT CWBCustomizer::BringMT4ToFront() {
    return Run([] { charts::BringTerminalToFront(); });
}

// DISPID 92
HRESULT CWBCustomizer::ChangeSymbol(BSTR Symbol, LONG /*Timeframe: accepted, not used*/,
                                    LONG* Result) {
    return Answer(Result, [&] {
        const std::string symbol = shared::win::WideToUtf8(Text(Symbol));
        return charts::ChangeChartSymbol(windows_.chart, symbol.c_str());
    });
}

}  // namespace halden::script
