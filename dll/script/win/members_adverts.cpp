// Members of IWBCustomizer for advert overlays.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see script_member.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/script_member.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 61
HRESULT CWBCustomizer::IsAdvertisingDisabled(LONG* pVal) {
    return NotImplemented(pVal);
}

}  // namespace halden::script
