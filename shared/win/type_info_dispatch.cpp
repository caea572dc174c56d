#include "shared/win/type_info_dispatch.h"

#include <oleauto.h>

#include <utility>

#include "shared/win/system_facts.h"

namespace shared::win {

HRESULT TypeInfoDispatch::TypeInfo(ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    std::lock_guard guard(lock_);
    if (!info_) {
        ComPtr<ITypeLib> library;
        HRESULT hr = ::LoadTypeLibEx(ModulePath(module_).c_str(), REGKIND_NONE, library.receive());
        if (FAILED(hr)) return hr;
        ComPtr<ITypeInfo> loaded;
        hr = library->GetTypeInfoOfGuid(iid_, loaded.receive());
        if (FAILED(hr)) return hr;
        info_ = std::move(loaded);
    }
    *info = ComPtr<ITypeInfo>(info_).Detach();
    return S_OK;
}

HRESULT TypeInfoDispatch::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT TypeInfoDispatch::GetTypeInfo(UINT index, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return TypeInfo(info);
}

HRESULT TypeInfoDispatch::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    ComPtr<ITypeInfo> info;
    const HRESULT hr = TypeInfo(info.receive());
    if (FAILED(hr)) return hr;
    return info->GetIDsOfNames(names, count, ids);
}

HRESULT TypeInfoDispatch::Invoke(IDispatch* instance, DISPID member, REFIID iid, WORD flags,
                                 DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                 UINT* argumentError) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    ComPtr<ITypeInfo> info;
    const HRESULT hr = TypeInfo(info.receive());
    if (FAILED(hr)) return hr;
    return info->Invoke(instance, member, flags, params, result, exception, argumentError);
}

}  // namespace shared::win
