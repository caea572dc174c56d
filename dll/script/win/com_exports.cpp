// The five entry points of Halden's in-process COM server.
#include <windows.h>
#include <ole2.h>

#include <cwchar>

#include "shared/export_guard.h"
#include "dll/script/win/class_factory.h"
#include "dll/core/win/server_module.h"
#include "dll/script/win/com_registration.h"
#include "dll/script/win/script_interface.h"
#include "shared/ascii_case.h"

namespace {

using halden::com::RegistrationScope;

RegistrationScope ScopeOf(LPCWSTR commandLine) {
    return commandLine && shared::StartsWithIgnoringAsciiCase(commandLine, L"user")
               ? RegistrationScope::User
               : RegistrationScope::Machine;
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* out) {
    return shared::GuardExport<HRESULT>(E_UNEXPECTED, [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (clsid != CLSID_WBCustomizer) return CLASS_E_CLASSNOTAVAILABLE;
        return halden::com::PageObjectFactory()->QueryInterface(iid, out);
    });
}

STDAPI DllCanUnloadNow() {
    return halden::ComModule::Instance().LockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    return shared::GuardExport<HRESULT>(
        E_UNEXPECTED, [] { return halden::com::RegisterServer(RegistrationScope::Machine); });
}

STDAPI DllUnregisterServer() {
    return shared::GuardExport<HRESULT>(
        E_UNEXPECTED, [] { return halden::com::UnregisterServer(RegistrationScope::Machine); });
}

// "user" at the start of the command line (any case) registers for the
// current user instead of the machine; a failed registration is undone.
STDAPI DllInstall(BOOL install, LPCWSTR commandLine) {
    return shared::GuardExport<HRESULT>(E_UNEXPECTED, [&] {
        RegistrationScope scope = ScopeOf(commandLine);
        if (!install) return halden::com::UnregisterServer(scope);
        HRESULT hr = halden::com::RegisterServer(scope);
        if (FAILED(hr)) halden::com::UnregisterServer(scope);
        return hr;
    });
}
