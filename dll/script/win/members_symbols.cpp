// Members of IWBCustomizer for symbol sets and the Market Watch.
// Every failure answers 0 or empty text; the members always succeed to the
// page (dll/symbols/win/).
#include "dll/script/win/wbcustomizer.h"
#include "dll/symbols/win/server_files.h"
#include "dll/symbols/win/symbol_sets.h"

namespace halden::script {
namespace {

// The page is never told of a failure: a member that could not finish
// answers 0 or empty text, never null.
HRESULT Quietly(HRESULT, LONG*) {
    return S_OK;
}

HRESULT Quietly(HRESULT, BSTR* result) {
    if (!*result) *result = ::SysAllocStringLen(nullptr, 0);
    return S_OK;
}

template <typename Out, typename Body>
HRESULT AnswerQuietly(Out* result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    return Quietly(Answer(result, body), result);
}

}  // namespace

// DISPID 15
HRESULT CWBCustomizer::get_MarketWatch(BSTR* pVal) {
    return AnswerQuietly(pVal, [] { return symbols::MarketWatchSymbols(); });
}

// DISPID 84
HRESULT CWBCustomizer::ShowSymbolDialog() {
    return Run(S_OK, [] { symbols::ShowSymbolDialog(); });
}

// DISPID 85
HRESULT CWBCustomizer::ApplySymbolSet(BSTR SetName, LONG* Result) {
    return AnswerQuietly(Result, [&] { return symbols::ApplySymbolSet(Text(SetName)); });
}

// DISPID 86
HRESULT CWBCustomizer::GetSymbolSetList(BSTR* Result) {
    return AnswerQuietly(Result, [] { return symbols::SymbolSetList(); });
}

// DISPID 87
HRESULT CWBCustomizer::CreateSymbolSet(BSTR SetName, BSTR SymbolList, LONG Flags, LONG* Result) {
    return AnswerQuietly(
        Result, [&] { return symbols::CreateSymbolSet(Text(SetName), Text(SymbolList), Flags); });
}

// DISPID 88
HRESULT CWBCustomizer::GetSymbolSetContents(BSTR SetName, BSTR* Result) {
    return AnswerQuietly(Result, [&] { return symbols::SymbolSetContents(Text(SetName)); });
}

// DISPID 89
HRESULT CWBCustomizer::GetAllSymbols(BSTR CurrentServer, BSTR* Result) {
    return AnswerQuietly(Result, [&] { return symbols::AllSymbols(Text(CurrentServer)); });
}

}  // namespace halden::script
