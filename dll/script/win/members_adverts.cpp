// Members of IWBCustomizer for advert overlays.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 61
HRESULT CWBCustomizer::IsAdvertisingDisabled(LONG* pVal) {
    return NotImplemented(pVal);
}

}  // namespace halden::script
