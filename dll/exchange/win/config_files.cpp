#include "dll/exchange/win/config_files.h"

#include <windows.h>

#include "shared/data_folder.h"
#include "shared/win/system_facts.h"

namespace halden::exchange {

std::optional<std::wstring> TerminalFolder() {
    std::wstring module = shared::win::ModulePath();
    auto folder = shared::TerminalFolderOf(
        std::u16string_view(reinterpret_cast<const char16_t*>(module.data()), module.size()));
    if (!folder) return std::nullopt;
    return std::wstring(folder->begin(), folder->end());
}

std::optional<std::wstring> ConfigFilePath(std::wstring_view fileName) {
    auto folder = TerminalFolder();
    if (!folder) return std::nullopt;
    return *folder + L"\\config\\" + std::wstring(fileName);
}

}  // namespace halden::exchange
