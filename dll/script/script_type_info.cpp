#include "dll/script/script_type_info.h"

#include <mutex>

#include "dll/core/code_module.h"
#include "dll/script/script_interface.h"
#include "shared/win/com_ptr.h"
#include "shared/win/system_facts.h"

namespace halden::script {

HRESULT InterfaceTypeInfo(ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    static std::mutex lock;
    // Never released: the module stays loaded for the life of the process, and
    // at process exit oleaut32 may already be gone.
    static ITypeInfo* cached = nullptr;
    std::lock_guard guard(lock);
    if (!cached) {
        shared::win::ComPtr<ITypeLib> library;
        HRESULT hr = ::LoadTypeLibEx(shared::win::ModulePath(CodeModule()).c_str(), REGKIND_NONE,
                                     library.receive());
        if (FAILED(hr)) return hr;
        hr = library->GetTypeInfoOfGuid(IID_IWBCustomizer, &cached);
        if (FAILED(hr)) return hr;
    }
    cached->AddRef();
    *info = cached;
    return S_OK;
}

}  // namespace halden::script
