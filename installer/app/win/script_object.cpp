#include "installer/app/win/script_object.h"

#include <shellapi.h>

#include <new>
#include <string>

#include "installer/app/win/app_module.h"
#include "shared/win/class_factory.h"
#include "shared/win/com_answer.h"
#include "shared/web_address.h"
#include "shared/win/text.h"

namespace installer::app {

// The type library is the one embedded in the installer (TYPELIB resource 1).
CWBCustomizer::CWBCustomizer() : dispatch_(AppModule(), IID_IWBCustomizer) {}

shared::win::ComPtr<CWBCustomizer> CWBCustomizer::Create() {
    // The first reference is the one handed over.
    return shared::win::ComPtr<CWBCustomizer>::Attach(new (std::nothrow) CWBCustomizer());
}

HRESULT CWBCustomizer::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    shared::win::ComPtr<CWBCustomizer> object = Create();
    if (!object) return E_OUTOFMEMORY;
    return object->QueryInterface(iid, out);
}

HRESULT CWBCustomizer::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWBCustomizer) {
        *out = static_cast<IWBCustomizer*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG CWBCustomizer::AddRef() {
    return ++references_;
}

ULONG CWBCustomizer::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT CWBCustomizer::GetTypeInfoCount(UINT* count) {
    return dispatch_.GetTypeInfoCount(count);
}

HRESULT CWBCustomizer::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    return dispatch_.GetTypeInfo(index, info);
}

HRESULT CWBCustomizer::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return dispatch_.GetIDsOfNames(iid, names, count, ids);
}

HRESULT CWBCustomizer::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    return dispatch_.Invoke(static_cast<IWBCustomizer*>(this), member, iid, flags, params, result,
                            exception, argumentError);
}

// The installer's members answer E_FAIL for every failure.
HRESULT CWBCustomizer::Test() {
    return shared::win::Run(
        E_FAIL, [&] { ::MessageBoxW(owner_, L"Test", L"Test", MB_OK | MB_ICONINFORMATION); });
}

HRESULT CWBCustomizer::SelectDownloadSource(BSTR sourceKey) {
    return shared::win::Run(E_FAIL, [&] {
        const std::string key = shared::win::WideToUtf8(shared::win::Text(sourceKey));
        if (owner_) {
            ::SendMessageW(owner_, kSelectionMessage, kSelectionCode,
                           reinterpret_cast<LPARAM>(key.c_str()));
        }
    });
}

HRESULT CWBCustomizer::CancelSelection() {
    if (owner_) ::EndDialog(owner_, 0);
    return S_OK;
}

HRESULT CWBCustomizer::OpenURL(BSTR url, LONG* result) {
    if (!result) return E_POINTER;
    *result = 1;
    // Page script hears of no failure to open a page.
    return shared::win::Run(S_OK, [&] {
        const std::wstring address(shared::win::Text(url));
        if (shared::IsWebPageAddress(address, shared::SchemeCase::kAny)) {
            ::ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        }
    });
}

IClassFactory* ScriptObjectFactory() {
    // The server's life is the installer run, not the objects' clients.
    static shared::win::ProcessClassFactory<CWBCustomizer, shared::win::IgnoredServerLock> factory;
    return &factory;
}

}  // namespace installer::app
