#include "installer/discovery/copy_list.h"

#include <algorithm>
#include <climits>

#include "shared/leading_integer.h"
#include "shared/path_hash.h"

namespace installer::discovery {

bool CopyList::Add(std::string_view canonicalFolder, std::string_view entryText) {
    if (Full()) return false;
    std::uint32_t hash = shared::PathHash(canonicalFolder);
    if (std::find(hashes_.begin(), hashes_.end(), hash) != hashes_.end()) return false;
    hashes_.push_back(hash);
    entries_.emplace_back(entryText);
    return true;
}

bool CopyList::Contains(std::string_view canonicalFolder) const {
    std::uint32_t hash = shared::PathHash(canonicalFolder);
    return std::find(hashes_.begin(), hashes_.end(), hash) != hashes_.end();
}

std::optional<int> AccountNumberFromTitle(std::string_view title) {
    // Saturate instead of overflowing: such a title names no real account
    // but must not break the list. The list has always saturated the
    // magnitude, so its lowest number is -INT_MAX.
    const int value = shared::LeadingInteger(title, shared::IntegerOverflow::kSaturate,
                                             shared::LeadingBlanks::kAnyCBlank);
    if (value == 0) return std::nullopt;
    return std::max(value, -INT_MAX);
}

std::string RunningTerminalEntry(std::string_view folder, std::optional<int> accountNumber) {
    if (!accountNumber) return std::string(folder);
    return "#" + std::to_string(*accountNumber) + ": " + std::string(folder);
}

std::optional<std::string> UninstallerFolder(std::string_view value) {
    if (value.find("\\Uninstall.exe") == std::string_view::npos) return std::nullopt;
    return std::string(value.substr(0, value.rfind('\\')));
}

std::optional<std::string> FolderOfModule(std::string_view modulePath) {
    std::size_t slash = modulePath.rfind('\\');
    if (slash == std::string_view::npos) return std::nullopt;
    return std::string(modulePath.substr(0, slash));
}

}  // namespace installer::discovery
