// Members of IWBCustomizer for what the page asks about the terminal and the machine, the outside
// account library, address building and message boxes.
//
// To build one, replace its NotImplemented answer with a call into the area's
// code (see shared/win/com_answer.h), for example
//     return Answer(Result, [&] { return area::Name(*this, Text(Arg)); });
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {

// DISPID 1
HRESULT CWBCustomizer::get_AccountNumber(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 2
HRESULT CWBCustomizer::get_OpenURL(BSTR URL, LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 3
HRESULT CWBCustomizer::get_IsMetaTrader(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 4
HRESULT CWBCustomizer::get_OpenChartList(BSTR* pVal) {
    return NotImplemented(pVal);
}

// DISPID 6
HRESULT CWBCustomizer::get_IsDemo(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 14
HRESULT CWBCustomizer::get_Broker(BSTR* pVal) {
    return NotImplemented(pVal);
}

// DISPID 17
HRESULT CWBCustomizer::get_HasUsedStrategyTester(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 26
HRESULT CWBCustomizer::CheckBroker(BSTR FindText, LONG CheckType, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 28
HRESULT CWBCustomizer::SpecialRedirect(BSTR NewUrl, LONG Flags) {
    return NotImplemented();
}

// DISPID 31
HRESULT CWBCustomizer::GetRedirectUrl(BSTR NewUrl, LONG Flags, BSTR* RedirectUrl) {
    return NotImplemented(RedirectUrl);
}

// DISPID 35
HRESULT CWBCustomizer::get_Version(LONG* pVal) {
    return NotImplemented(pVal);
}

// DISPID 41
HRESULT CWBCustomizer::GetOSVersion(LONG* OSVersion) {
    return NotImplemented(OSVersion);
}

// DISPID 42
HRESULT CWBCustomizer::DisplayMessage(BSTR MessageText, BSTR Title, LONG Flags, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 46
HRESULT CWBCustomizer::get_MetaTraderLanguage(BSTR* pVal) {
    return NotImplemented(pVal);
}

// DISPID 49
HRESULT CWBCustomizer::get_ComputerId(BSTR* pVal) {
    return NotImplemented(pVal);
}

// DISPID 56
HRESULT CWBCustomizer::CI_Login(BSTR Username, BSTR Password, LONG Flags, LONG* Result) {
    return NotImplemented(Result);
}

// DISPID 57
HRESULT CWBCustomizer::CI_GetInfo(BSTR* Result) {
    return NotImplemented(Result);
}

// DISPID 60
HRESULT CWBCustomizer::CI_Logout() {
    return NotImplemented();
}

// DISPID 74
HRESULT CWBCustomizer::GetMD5Hash(BSTR Input, BSTR* Result) {
    return NotImplemented(Result);
}

}  // namespace halden::script
