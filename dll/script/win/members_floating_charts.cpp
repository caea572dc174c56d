// Members of IWBCustomizer that float the panel's chart and re-dock it.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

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

}  // namespace halden::script
