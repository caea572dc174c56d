#include "dll/script/win/com_registration.h"

#include <string>

#include "dll/script/registration_plan.h"
#include "shared/win/code_module.h"
#include "shared/win/com_server_registry.h"
#include "shared/win/system_facts.h"

namespace halden::com {

HRESULT RegisterServer(RegistrationScope scope) {
    const std::wstring path = shared::win::ModulePath(shared::win::CodeModule());
    if (path.empty()) return HRESULT_FROM_WIN32(::GetLastError());
    return shared::win::RegisterComServer(scope, kPageObjectClass, path);
}

HRESULT UnregisterServer(RegistrationScope scope) {
    return shared::win::UnregisterComServer(scope, kPageObjectClass,
                                            shared::win::ModulePath(shared::win::CodeModule()));
}

}  // namespace halden::com
