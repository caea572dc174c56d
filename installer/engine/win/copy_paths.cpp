#include "installer/engine/win/copy_paths.h"

#include <windows.h>
#include <shlobj.h>

#include "installer/engine/copy_layout.h"
#include "shared/win/file_system_redirection.h"
#include "shared/win/text.h"

namespace installer::engine {
namespace {

std::optional<std::wstring> RoamingAppData() {
    // A shell call, which may load code: never with redirection off.
    const shared::win::FileSystemRedirectionRestored shell;
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        return std::nullopt;
    }
    return std::wstring(folder);
}

}  // namespace

std::wstring NarrowToWide(std::string_view narrow) {
    return shared::win::NarrowToWide(narrow, shared::win::CodePage::kSystem);
}

CopyPaths ResolveCopyPaths(const script::InstallScript& script, const std::string& copyFolder) {
    CopyPaths paths;
    // The script always lies beside the installer, so its folder is the
    // installer's folder; taking it from the script keeps the two together.
    std::wstring scriptPath = NarrowToWide(script.Path());
    paths.sourceFolder = scriptPath.substr(0, scriptPath.rfind(L'\\') + 1);
    std::wstring copy = NarrowToWide(copyFolder);
    paths.copyPrefix = WithTrailingBackslash(copy);
    if (auto appData = RoamingAppData()) paths.dataFolder = CopyDataFolder(copy, *appData);
    return paths;
}

void CreateDataFolderSkeleton(const std::wstring& dataFolder) {
    // "MetaQuotes\Terminal" exists only once a newer terminal has run for
    // this user; without it no single-level creation below could succeed and
    // every data-folder file would fail to install.
    std::size_t terminal = dataFolder.rfind(L'\\', dataFolder.size() - 2);
    if (terminal != std::wstring::npos && terminal > 0) {
        std::size_t metaQuotes = dataFolder.rfind(L'\\', terminal - 1);
        if (metaQuotes != std::wstring::npos) {
            ::CreateDirectoryW(dataFolder.substr(0, metaQuotes).c_str(), nullptr);
        }
        ::CreateDirectoryW(dataFolder.substr(0, terminal).c_str(), nullptr);
    }
    for (std::wstring_view relative : kDataFolderSkeleton) {
        ::CreateDirectoryW((dataFolder + std::wstring(relative)).c_str(), nullptr);
    }
}

}  // namespace installer::engine
