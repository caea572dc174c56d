#include "installer/app/win/dotnet_check.h"

#include <windows.h>

#include <string>

#include "installer/app/dotnet_rules.h"
#include "installer/script/install_script.h"
#include "shared/win/unique_hkey.h"

namespace installer::app {

bool DotNetCheckPasses(const InstallerState& state) {
    const int versionCheck = state.script.Read(script::keys::VersionCheck);
    const auto folder = DotNetRegistryFolder(versionCheck);
    if (!folder) return true;
    const std::wstring keyPath =
        std::wstring(kDotNetRegistryRoot) + std::wstring(folder->begin(), folder->end());
    shared::win::UniqueHkey key;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, key.receive()) ==
        ERROR_SUCCESS) {
        return true;
    }
    return ::MessageBoxW(nullptr, DotNetQuestion(versionCheck).c_str(), kDotNetQuestionCaption,
                         MB_SYSTEMMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES;
}

}  // namespace installer::app
