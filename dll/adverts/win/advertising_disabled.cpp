#include "dll/adverts/win/advertising_disabled.h"

#include <windows.h>

#include <string>

#include "dll/adverts/advert_rules.h"

namespace halden::adverts {

bool IsAdvertisingDisabled() {
    char path[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return true;
    const std::string_view executable(path, length);
    const std::string_view folder = ExecutableFolder(executable);
    if (folder.empty()) return true;
    const std::string ini = std::string(folder) + "config\\terminal.ini";
    const auto lastScanHash = static_cast<std::int32_t>(
        ::GetPrivateProfileIntA("Settings", "LastScanHash", 0, ini.c_str()));
    return AdvertisingDisabled(executable, lastScanHash);
}

}  // namespace halden::adverts
