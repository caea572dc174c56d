// The IDispatch half of an object whose dual interface is described in the
// type library embedded in a module (TYPELIB resource 1): names and calls are
// resolved through that description, loaded on first use and kept.
//
//   HRESULT Page::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
//       return dispatch_.GetIDsOfNames(iid, names, count, ids);
//   }
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <mutex>

#include "shared/win/com_ptr.h"

namespace shared::win {

class TypeInfoDispatch {
  public:
    TypeInfoDispatch(HMODULE module, const IID& interfaceId) : module_(module), iid_(interfaceId) {}
    TypeInfoDispatch(const TypeInfoDispatch&) = delete;
    TypeInfoDispatch& operator=(const TypeInfoDispatch&) = delete;

    // A reference of the caller's own. On failure *info is null and the
    // loader's error comes back; the next call tries again.
    HRESULT TypeInfo(ITypeInfo** info);

    // The IDispatch answers; LCIDs play no part, the interface has one
    // description for every language.
    HRESULT GetTypeInfoCount(UINT* count);
    HRESULT GetTypeInfo(UINT index, ITypeInfo** info);
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids);
    // `instance` is the object's pointer of the described interface.
    HRESULT Invoke(IDispatch* instance, DISPID member, REFIID iid, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError);

  private:
    HMODULE module_;
    IID iid_;
    std::mutex lock_;
    ComPtr<ITypeInfo> info_;
};

}  // namespace shared::win
