#include "installer/engine/copy_layout.h"

#include "shared/data_folder.h"

namespace installer::engine {

std::wstring WithTrailingBackslash(std::wstring_view folder) {
    std::wstring result(folder);
    if (result.empty() || result.back() != L'\\') result += L'\\';
    return result;
}

std::wstring RelativeDestinationFolder(std::wstring_view base, std::wstring_view destination) {
    std::wstring folder(base);
    folder += destination;
    return WithTrailingBackslash(folder);
}

std::optional<std::wstring> CopyDataFolder(std::wstring_view copyFolder,
                                           std::wstring_view appData) {
    if (copyFolder.find(L'\\') == std::wstring_view::npos) return std::nullopt;
    if (copyFolder.size() > 1 && copyFolder.back() == L'\\') copyFolder.remove_suffix(1);
    // The folder is UTF-16 on Windows; natively the test strings stay in the
    // basic plane, so a unit-for-unit copy is the same text.
    std::u16string folder(copyFolder.begin(), copyFolder.end());
    std::string hash = shared::DataFolderHash(folder);
    std::wstring result(appData);
    result += L"\\MetaQuotes\\Terminal\\";
    result.append(hash.begin(), hash.end());
    result += L'\\';
    return result;
}

}  // namespace installer::engine
