#include "shared/win/com_server_registry.h"

#include <oleauto.h>

#include "shared/win/com_ptr.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_hkey.h"

#if defined(__MINGW32__)
// Present in oleaut32 since Windows Vista; mingw's oleauto.h does not declare them.
extern "C" HRESULT WINAPI RegisterTypeLibForUser(ITypeLib*, OLECHAR*, OLECHAR*);
extern "C" HRESULT WINAPI UnRegisterTypeLibForUser(REFGUID, WORD, WORD, LCID, SYSKIND);
#endif

namespace shared::win {
namespace {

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

HRESULT RegisterTypeLibrary(RegistrationScope scope, std::wstring path) {
    ComPtr<ITypeLib> library;
    HRESULT hr = ::LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.receive());
    if (FAILED(hr)) return hr;
    return scope == RegistrationScope::User
               ? ::RegisterTypeLibForUser(library.get(), path.data(), nullptr)
               : ::RegisterTypeLib(library.get(), path.data(), nullptr);
}

HRESULT UnregisterTypeLibrary(RegistrationScope scope, const std::wstring& path) {
    ComPtr<ITypeLib> library;
    if (FAILED(::LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.receive()))) return S_OK;
    TLIBATTR* attributes = nullptr;
    HRESULT hr = library->GetLibAttr(&attributes);
    if (FAILED(hr)) return hr;
    const TLIBATTR copy = *attributes;
    library->ReleaseTLibAttr(attributes);
    // Nothing registered under this library's version: nothing to remove.
    UniqueBstr registeredPath;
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

}  // namespace

HRESULT RegisterComServer(RegistrationScope scope, const ComClassIdentity& identity,
                          const std::wstring& modulePath) {
    UniqueHkey root;
    HRESULT hr = OpenClassesRoot(scope, root);
    if (FAILED(hr)) return hr;
    for (const RegistryEntry& entry : ServerRegistrationFor(identity, modulePath).writes) {
        hr = Write(root.get(), entry);
        if (FAILED(hr)) return hr;
    }
    return RegisterTypeLibrary(scope, modulePath);
}

HRESULT UnregisterComServer(RegistrationScope scope, const ComClassIdentity& identity,
                            const std::wstring& modulePath) {
    UniqueHkey root;
    HRESULT hr = OpenClassesRoot(scope, root);
    if (FAILED(hr)) return hr;
    for (const std::wstring& tree : ServerRegistrationFor(identity, modulePath).removals) {
        const LSTATUS status = ::RegDeleteTreeW(root.get(), tree.c_str());
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return FromWin32(status);
    }
    return UnregisterTypeLibrary(scope, modulePath);
}

}  // namespace shared::win
