#include "installer/app/win/script_object.h"

#include <shellapi.h>

#include <new>
#include <string>

#include "installer/app/web_address.h"
#include "installer/app/win/app_module.h"
#include "shared/win/text.h"

namespace installer::app {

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

HRESULT CWBCustomizer::TypeInfo(shared::win::ComPtr<ITypeInfo>& info) {
    if (!typeInfo_) {
        shared::win::ComPtr<ITypeLib> library;
        const std::wstring path = AppModulePath();
        HRESULT hr = ::LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.receive());
        if (FAILED(hr)) return hr;
        hr = library->GetTypeInfoOfGuid(IID_IWBCustomizer, typeInfo_.receive());
        if (FAILED(hr)) return hr;
    }
    info = typeInfo_;
    return S_OK;
}

HRESULT CWBCustomizer::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CWBCustomizer::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    shared::win::ComPtr<ITypeInfo> found;
    const HRESULT hr = TypeInfo(found);
    if (FAILED(hr)) return hr;
    *info = found.Detach();
    return S_OK;
}

HRESULT CWBCustomizer::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    shared::win::ComPtr<ITypeInfo> info;
    const HRESULT hr = TypeInfo(info);
    if (FAILED(hr)) return hr;
    return info->GetIDsOfNames(names, count, ids);
}

HRESULT CWBCustomizer::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    shared::win::ComPtr<ITypeInfo> info;
    const HRESULT hr = TypeInfo(info);
    if (FAILED(hr)) return hr;
    return info->Invoke(static_cast<IWBCustomizer*>(this), member, flags, params, result, exception,
                        argumentError);
}

HRESULT CWBCustomizer::Test() {
    try {
        ::MessageBoxW(owner_, L"Test", L"Test", MB_OK | MB_ICONINFORMATION);
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CWBCustomizer::SelectDownloadSource(BSTR sourceKey) {
    try {
        const std::string key = shared::win::WideToUtf8(
            sourceKey ? std::wstring_view(sourceKey, ::SysStringLen(sourceKey))
                      : std::wstring_view());
        if (owner_) {
            ::SendMessageW(owner_, kSelectionMessage, kSelectionCode,
                           reinterpret_cast<LPARAM>(key.c_str()));
        }
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CWBCustomizer::CancelSelection() {
    if (owner_) ::EndDialog(owner_, 0);
    return S_OK;
}

HRESULT CWBCustomizer::OpenURL(BSTR url, LONG* result) {
    if (!result) return E_POINTER;
    *result = 1;
    try {
        const std::wstring address = url ? std::wstring(url, ::SysStringLen(url)) : std::wstring();
        if (IsWebPageAddress(address)) {
            ::ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        }
    } catch (...) {
    }
    return S_OK;
}

namespace {

class ScriptObjectClassFactory final : public IClassFactory {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Static: lives as long as the process.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        return CWBCustomizer::CreateInstance(outer, iid, out);
    }
    // The server's life is the installer run, not the objects' clients.
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

}  // namespace

IClassFactory* ScriptObjectFactory() {
    static ScriptObjectClassFactory factory;
    return &factory;
}

}  // namespace installer::app
