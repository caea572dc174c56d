#include "shared/data_folder.h"

#include "shared/md5.h"

namespace shared {

std::optional<std::u16string> TerminalFolderOf(std::u16string_view modulePath) {
    std::size_t slash = modulePath.rfind(u'\\');
    if (slash == std::u16string_view::npos) return std::nullopt;
    return std::u16string(modulePath.substr(0, slash));
}

std::string DataFolderHash(std::u16string_view terminalFolder) {
    std::u16string upper(terminalFolder);
    // Only ASCII letters: the terminal names its folders the same way.
    for (char16_t& c : upper) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    }
    return Md5HexOfUtf16(upper);
}

std::optional<std::u16string> DataFolderFor(std::u16string_view modulePath,
                                            std::u16string_view appData) {
    auto folder = TerminalFolderOf(modulePath);
    if (!folder) return std::nullopt;
    std::string hash = DataFolderHash(*folder);
    std::u16string result(appData);
    result += u"\\MetaQuotes\\Terminal\\";
    result.append(hash.begin(), hash.end());
    result += u'\\';
    return result;
}

}  // namespace shared
