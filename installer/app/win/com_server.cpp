#include "installer/app/win/com_server.h"

#include <ole2.h>
#include <oleauto.h>

#include <string>

#include "installer/app/registration_plan.h"
#include "installer/app/server_switches.h"
#include "installer/app/win/app_module.h"
#include "installer/app/win/script_object.h"
#include "shared/win/com_ptr.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_hkey.h"

#if defined(__MINGW32__)
// Present in oleaut32 since Windows Vista; mingw's oleauto.h does not declare them.
extern "C" HRESULT WINAPI RegisterTypeLibForUser(ITypeLib*, OLECHAR*, OLECHAR*);
extern "C" HRESULT WINAPI UnRegisterTypeLibForUser(REFGUID, WORD, WORD, LCID, SYSKIND);
#endif

namespace installer::app {
namespace {

using shared::win::UniqueHkey;

HRESULT FromWin32(LSTATUS status) {
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<DWORD>(status));
}

HRESULT OpenClassesRoot(RegistrationScope scope, UniqueHkey& root) {
    const HKEY hive = scope == RegistrationScope::User ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    return FromWin32(::RegCreateKeyExW(hive, L"Software\\Classes", 0, nullptr, 0,
                                       KEY_READ | KEY_WRITE, nullptr, root.receive(), nullptr));
}

HRESULT Write(HKEY root, const RegistryEntry& entry) {
    UniqueHkey key;
    HRESULT hr = FromWin32(::RegCreateKeyExW(root, entry.key.c_str(), 0, nullptr, 0, KEY_WRITE,
                                             nullptr, key.receive(), nullptr));
    if (FAILED(hr) || !entry.value) return hr;
    const std::wstring& value = *entry.value;
    return FromWin32(::RegSetValueExW(key.get(), entry.valueName.c_str(), 0, REG_SZ,
                                      reinterpret_cast<const BYTE*>(value.c_str()),
                                      static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))));
}

HRESULT LoadOwnTypeLibrary(shared::win::ComPtr<ITypeLib>& library) {
    return ::LoadTypeLibEx(AppModulePath().c_str(), REGKIND_NONE, library.receive());
}

HRESULT RegisterTypeLibrary(RegistrationScope scope) {
    shared::win::ComPtr<ITypeLib> library;
    HRESULT hr = LoadOwnTypeLibrary(library);
    if (FAILED(hr)) return hr;
    std::wstring path = AppModulePath();
    return scope == RegistrationScope::User
               ? ::RegisterTypeLibForUser(library.get(), path.data(), nullptr)
               : ::RegisterTypeLib(library.get(), path.data(), nullptr);
}

HRESULT UnregisterTypeLibrary(RegistrationScope scope) {
    shared::win::ComPtr<ITypeLib> library;
    if (FAILED(LoadOwnTypeLibrary(library))) return S_OK;
    TLIBATTR* attributes = nullptr;
    HRESULT hr = library->GetLibAttr(&attributes);
    if (FAILED(hr)) return hr;
    const TLIBATTR copy = *attributes;
    library->ReleaseTLibAttr(attributes);
    // Nothing registered under this library's version: nothing to remove.
    shared::win::UniqueBstr registeredPath;
    if (FAILED(::QueryPathOfRegTypeLib(copy.guid, copy.wMajorVerNum, copy.wMinorVerNum, copy.lcid,
                                       registeredPath.receive()))) {
        return S_OK;
    }
    return scope == RegistrationScope::User
               ? ::UnRegisterTypeLibForUser(copy.guid, copy.wMajorVerNum, copy.wMinorVerNum,
                                            copy.lcid, copy.syskind)
               : ::UnRegisterTypeLib(copy.guid, copy.wMajorVerNum, copy.wMinorVerNum, copy.lcid,
                                     copy.syskind);
}

int ServeUntilQuit() {
    DWORD cookie = 0;
    const HRESULT hr = ::CoRegisterClassObject(CLSID_WBCustomizer, ScriptObjectFactory(),
                                               CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    if (FAILED(hr)) return static_cast<int>(hr);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::CoRevokeClassObject(cookie);
    return 0;
}

}  // namespace

HRESULT RegisterScriptServer(RegistrationScope scope) {
    const std::wstring path = AppModulePath();
    if (path.empty()) return HRESULT_FROM_WIN32(::GetLastError());
    UniqueHkey root;
    HRESULT hr = OpenClassesRoot(scope, root);
    if (FAILED(hr)) return hr;
    for (const RegistryEntry& entry : LocalServerRegistration(path).writes) {
        hr = Write(root.get(), entry);
        if (FAILED(hr)) return hr;
    }
    return RegisterTypeLibrary(scope);
}

HRESULT UnregisterScriptServer(RegistrationScope scope) {
    UniqueHkey root;
    HRESULT hr = OpenClassesRoot(scope, root);
    if (FAILED(hr)) return hr;
    for (const std::wstring& tree : LocalServerRegistration(L"").removals) {
        const LSTATUS status = ::RegDeleteTreeW(root.get(), tree.c_str());
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return FromWin32(status);
    }
    return UnregisterTypeLibrary(scope);
}

int RunComServer(std::wstring_view commandLine) {
    switch (FindServerSwitch(commandLine)) {
        case ServerSwitch::RegServer:
            return static_cast<int>(RegisterScriptServer(RegistrationScope::Machine));
        case ServerSwitch::UnregServer:
            return static_cast<int>(UnregisterScriptServer(RegistrationScope::Machine));
        case ServerSwitch::RegServerPerUser:
            return static_cast<int>(RegisterScriptServer(RegistrationScope::User));
        case ServerSwitch::UnregServerPerUser:
            return static_cast<int>(UnregisterScriptServer(RegistrationScope::User));
        case ServerSwitch::None:
            break;
    }
    return ServeUntilQuit();
}

}  // namespace installer::app
