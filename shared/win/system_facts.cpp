#include "shared/win/system_facts.h"

#include <shlobj.h>

#include "shared/computer_id.h"
#include "shared/data_folder.h"
#include "shared/win/unique_hkey.h"

namespace shared::win {

std::string ReadComputerId() {
    UniqueHkey key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Cryptography", 0,
                        KEY_QUERY_VALUE | KEY_WOW64_64KEY, key.receive()) == ERROR_SUCCESS) {
        char value[kComputerIdMaxLength + 1] = {};
        DWORD size = kComputerIdMaxLength;
        DWORD type = 0;
        if (::RegQueryValueExA(key.get(), "MachineGuid", nullptr, &type,
                               reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS) {
            value[size < sizeof value ? size : kComputerIdMaxLength] = '\0';
            return ComputerIdFromMachineGuid(value);
        }
    }
    DWORD serial = 0;
    if (::GetVolumeInformationA("C:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
        return ComputerIdFromVolumeSerial(serial);
    }
    return ComputerIdFromVolumeSerial(std::nullopt);
}

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameW(module, path, MAX_PATH);
    return std::wstring(path, length);
}

std::optional<std::wstring> DataFolder() {
    std::wstring module = ModulePath();
    wchar_t appData[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) {
        return std::nullopt;
    }
    std::wstring_view appDataView(appData);
    auto folder =
        DataFolderFor({reinterpret_cast<const char16_t*>(module.data()), module.size()},
                      {reinterpret_cast<const char16_t*>(appDataView.data()), appDataView.size()});
    if (!folder) return std::nullopt;
    return std::wstring(folder->begin(), folder->end());
}

BSTR DataFolderBstr() {
    auto folder = DataFolder();
    if (!folder) return nullptr;
    return ::SysAllocStringLen(folder->data(), UINT(folder->size()));
}

}  // namespace shared::win
