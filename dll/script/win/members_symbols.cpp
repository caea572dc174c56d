// Members of IWBCustomizer for symbol sets and the Market Watch.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 15
HRESULT CWBCustomizer::get_MarketWatch(BSTR* pVal) {
    return NotImplemented(pVal);
}

// DISPID 84
HRESULT CWBCustomizer::ShowSymbolDialog() {
    return NotImplemented();
}

// DISPID 85
HRESULT CWBCustomizer::ApplySymbolSet(BSTR SetName, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 86
HRESULT CWBCustomizer::GetSymbolSetList(BSTR* Result) {
    return NotImplemented(Result);
}

// DISPID 87
HRESULT CWBCustomizer::CreateSymbolSet(BSTR SetName, BSTR SymbolList, LONG Flags, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 88
HRESULT CWBCustomizer::GetSymbolSetContents(BSTR SetName, BSTR* Result) {
    return NotImplemented(Result);
}

// DISPID 89
HRESULT CWBCustomizer::GetAllSymbols(BSTR CurrentServer, BSTR* Result) {
    return NotImplemented(Result);
}

}  // namespace halden::script
