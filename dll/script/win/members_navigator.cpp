// Members of IWBCustomizer for the terminal's Navigator.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 54
HRESULT CWBCustomizer::UpdateMT4Navigator(LONG* Success) {
    return NotImplemented(Success);
}

}  // namespace halden::script
