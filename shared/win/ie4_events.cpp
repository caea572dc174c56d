#include "shared/win/ie4_events.h"

#include <exdisp.h>

#include "shared/win/com_answer.h"

namespace shared::win {
namespace {

std::wstring_view TextOf(const VARIANT& v) {
    BSTR text = nullptr;
    if (v.vt == VT_BSTR) text = v.bstrVal;
    if (v.vt == (VT_BSTR | VT_BYREF) && v.pbstrVal) text = *v.pbstrVal;
    return text ? std::wstring_view(text, ::SysStringLen(text)) : std::wstring_view();
}

IUnknown* ObjectOf(const VARIANT& v) {
    switch (v.vt) {
        case VT_DISPATCH:
            return v.pdispVal;
        case VT_UNKNOWN:
            return v.punkVal;
        case VT_DISPATCH | VT_BYREF:
            return v.ppdispVal ? *v.ppdispVal : nullptr;
        case VT_UNKNOWN | VT_BYREF:
            return v.ppunkVal ? *v.ppunkVal : nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

HRESULT CIE4Events::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2) {
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG CIE4Events::AddRef() {
    return ++references_;
}

ULONG CIE4Events::Release() {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT CIE4Events::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CIE4Events::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT CIE4Events::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT CIE4Events::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                           EXCEPINFO*, UINT*) {
    if (!params) return E_INVALIDARG;
    // The browser is the caller: it hears of no failure.
    return Guarded(S_OK, [&] {
        switch (member) {
            case kNewWindow3:
                return OnNewWindow3(*params);
            case kNavigateComplete2:
                return OnNavigateComplete2(*params);
            default:
                return S_OK;
        }
    });
}

// Arguments arrive last parameter first: rgvarg[0] is bstrUrl, rgvarg[3] the
// Cancel flag.
HRESULT CIE4Events::OnNewWindow3(const DISPPARAMS& params) {
    if (params.cArgs < 5 || !params.rgvarg || !target_) return S_OK;
    std::wstring_view url = TextOf(params.rgvarg[0]);
    const VARIANT& cancel = params.rgvarg[3];
    // Without a Cancel flag to set, handing the address over would open it twice.
    if (cancel.vt != (VT_BOOL | VT_BYREF) || !cancel.pboolVal) return S_OK;
    if (target_->ChooseNewWindowFor(url) != NewWindowChoice::kOpenInSystemBrowser) return S_OK;
    *cancel.pboolVal = VARIANT_TRUE;
    target_->OpenInSystemBrowser(url);
    return S_OK;
}

// The first parameter, pDisp, is the browser (top level or frame) whose
// navigation completed.
HRESULT CIE4Events::OnNavigateComplete2(const DISPPARAMS& params) {
    if (params.cArgs < 2 || !params.rgvarg) return E_INVALIDARG;
    IUnknown* browser = ObjectOf(params.rgvarg[params.cArgs - 1]);
    if (!browser) return E_INVALIDARG;
    if (target_) target_->AttachDocument(browser);
    return S_OK;
}

}  // namespace shared::win
