// Members of IWBCustomizer that act on the page's own panel window
// (dll/panels/win/panel_members.h).
#include "dll/panels/win/panel_members.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 13
HRESULT CWBCustomizer::BringToFront() {
    return Run([&] { panels::BringPanelToFront(windows_); });
}

// DISPID 16
HRESULT CWBCustomizer::CloseWindow() {
    return Run([&] { panels::ClosePanel(windows_); });
}

// DISPID 25: moving is left to the window's own caption.
HRESULT CWBCustomizer::StartWindowMove() {
    return S_OK;
}

// DISPID 27
HRESULT CWBCustomizer::MinimizeWindow() {
    return Run([&] { panels::MinimizePanel(windows_); });
}

// DISPID 32
HRESULT CWBCustomizer::CloseOtherWindows() {
    return Run([&] { panels::CloseOtherChartWindows(windows_); });
}

// DISPID 33
HRESULT CWBCustomizer::DetachWindow(BSTR WindowTitle) {
    return Run([&] { panels::FloatPanel(windows_, Text(WindowTitle)); });
}

// DISPID 34
HRESULT CWBCustomizer::AttachWindow() {
    return Run([&] { panels::DockPanel(windows_); });
}

// DISPID 39
HRESULT CWBCustomizer::get_IsBrowserDetached(LONG* pVal) {
    return Answer(pVal, [&] { return panels::IsPanelFloating(windows_) ? 1 : 0; });
}

// DISPID 40
HRESULT CWBCustomizer::SetWindowSize(LONG Width, LONG Height) {
    return Run([&] { panels::ResizePanel(windows_, Width, Height); });
}

// DISPID 90: Flags means nothing yet.
HRESULT CWBCustomizer::SetTopMost(LONG OnOff, LONG) {
    return Run([&] { panels::SetPanelTopMost(windows_, OnOff != 0); });
}

// DISPID 91
HRESULT CWBCustomizer::IsTopMost(LONG* Result) {
    return Answer(Result, [&] { return panels::IsPanelTopMost(windows_) ? 1 : 0; });
}

// DISPID 93: Flags means nothing yet.
HRESULT CWBCustomizer::FillVerticalOnOff(LONG Status, LONG WindowHeight, LONG, LONG* Result) {
    return Answer(Result, [&] {
        panels::FillPanelVertically(windows_, Status != 0, WindowHeight);
        return 1;
    });
}

}  // namespace halden::script
