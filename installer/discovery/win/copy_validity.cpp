#include "installer/discovery/win/copy_validity.h"

#include <windows.h>
#include <shlwapi.h>
#include <shlobj.h>

#include <cwchar>
#include <optional>

#include "installer/engine/win/copy_paths.h"
#include "installer/script/install_script.h"
#include "shared/data_folder.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace installer::discovery {
namespace {

std::string Joined(const std::string& folder, const char* name) {
    if (!folder.empty() && folder.back() != '\\') return folder + "\\" + name;
    return folder + name;
}

bool AnyMatch(const std::string& pattern) {
    WIN32_FIND_DATAA entry;
    shared::win::UniqueFindHandle find(::FindFirstFileA(pattern.c_str(), &entry));
    return find.valid();
}

// The copy's data folder by the terminal's own rule; none for a folder that
// is no absolute path or without the user's application-data folder.
std::optional<std::wstring> DataFolderOfCopy(const std::string& bareFolder) {
    const std::wstring folder =
        shared::win::NarrowToWide(bareFolder, shared::win::CodePage::kSystem);
    if (folder.find(L'\\') == std::wstring::npos) return std::nullopt;
    wchar_t appData[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) {
        return std::nullopt;
    }
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    // The rule takes a module path: the copy's folder is everything before
    // its last backslash.
    const std::wstring modulePath = folder + L"\\";
    auto dataFolder = shared::DataFolderFor(
        std::u16string_view(reinterpret_cast<const char16_t*>(modulePath.data()),
                            modulePath.size()),
        std::u16string_view(reinterpret_cast<const char16_t*>(appData), std::wcslen(appData)));
    if (!dataFolder) return std::nullopt;
    return std::wstring(dataFolder->begin(), dataFolder->end());
}

}  // namespace

CopyTest CopyTest::ForScript(const script::InstallScript& script) {
    return {script.Read(script::keys::LimitToBroker)};
}

bool IsValidMt4Copy(const script::InstallScript& script, const std::string& folder) {
    return IsValidMt4Copy(CopyTest::ForScript(script), folder);
}

bool IsValidMt5Copy(const script::InstallScript& script, const std::string& folder) {
    return IsValidMt5Copy(CopyTest::ForScript(script), folder);
}

bool IsValidMt4Copy(const CopyTest& test, const std::string& folder) {
    if (::GetFileAttributesA(Joined(folder, "terminal.chm").c_str()) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    const std::string& prefix = test.brokerPrefix;
    if (prefix.empty()) return true;
    return AnyMatch(Joined(folder, "config\\") + prefix + "*.srv");
}

bool IsValidMt5Copy(const CopyTest& test, const std::string& folder) {
    DWORD attributes = ::GetFileAttributesA(Joined(folder, "MQL5").c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return false;
    }
    const std::string& prefix = test.brokerPrefix;
    if (prefix.empty()) return true;
    std::string bare = folder;
    while (!bare.empty() && bare.back() == '\\') bare.pop_back();
    auto dataFolder = DataFolderOfCopy(bare);
    if (!dataFolder) return false;
    installer::engine::CreateDataFolderSkeleton(*dataFolder);
    std::wstring pattern = *dataFolder + L"bases\\" +
                           shared::win::NarrowToWide(prefix, shared::win::CodePage::kSystem) + L"*";
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW(pattern.c_str(), &entry));
    return find.valid();
}

std::string CanonicalFolder(const std::string& folder) {
    char canonical[MAX_PATH] = {};
    if (!::PathCanonicalizeA(canonical, folder.c_str())) return {};
    char full[MAX_PATH] = {};
    DWORD length = ::GetFullPathNameA(canonical, MAX_PATH - 1, full, nullptr);
    if (length == 0 || length >= MAX_PATH - 1) return {};
    return std::string(full, length);
}

}  // namespace installer::discovery
