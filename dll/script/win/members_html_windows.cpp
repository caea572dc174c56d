// Members of IWBCustomizer for the HTML windows that pages open.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 75
HRESULT CWBCustomizer::Float(IDispatch* Window, LONG Flags, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 76
HRESULT CWBCustomizer::Unfloat(IDispatch* Window, LONG Flags, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 77
HRESULT CWBCustomizer::SetDialogTitle(IDispatch* Window, BSTR Title, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 78
HRESULT CWBCustomizer::OpenHtmlWindow(BSTR WindowId, BSTR URL, BSTR Title, LONG Flags, LONG Left,
                                      LONG Top, LONG Width, LONG Height, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 79
HRESULT CWBCustomizer::GetWindowId(BSTR* Result) {
    return NotImplemented(Result);
}

// DISPID 80
HRESULT CWBCustomizer::CloseWindowHandle(LONG WindowHandle) {
    return NotImplemented();
}

// DISPID 81
HRESULT CWBCustomizer::IsFloated(IDispatch* Window, LONG* Result) {
    return NotImplemented(Result);
}

}  // namespace halden::script
