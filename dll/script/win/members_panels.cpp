// Members of IWBCustomizer that act on the page's own panel window.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 13
HRESULT CWBCustomizer::BringToFront() {
    return NotImplemented();
}

// DISPID 16
HRESULT CWBCustomizer::CloseWindow() {
    return NotImplemented();
}

// DISPID 25
HRESULT CWBCustomizer::StartWindowMove() {
    return NotImplemented();
}

// DISPID 27
HRESULT CWBCustomizer::MinimizeWindow() {
    return NotImplemented();
}

// DISPID 32
HRESULT CWBCustomizer::CloseOtherWindows() {
    return NotImplemented();
}

// DISPID 33
HRESULT CWBCustomizer::DetachWindow(BSTR WindowTitle) {
    return NotImplemented();
}

// DISPID 34
HRESULT CWBCustomizer::AttachWindow() {
    return NotImplemented();
}

// DISPID 39
HRESULT CWBCustomizer::get_IsBrowserDetached(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 40
HRESULT CWBCustomizer::SetWindowSize(LONG Width, LONG Height) {
    return NotImplemented();
}

// DISPID 90
HRESULT CWBCustomizer::SetTopMost(LONG OnOff, LONG Flags) {
    return NotImplemented();
}

// DISPID 91
HRESULT CWBCustomizer::IsTopMost(LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 93
HRESULT CWBCustomizer::FillVerticalOnOff(LONG Status, LONG WindowHeight, LONG Flags, LONG* Result) {
    return NotImplemented(Result);
}

}  // namespace halden::script
