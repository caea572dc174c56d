#include "installer/discovery/copy_list.h"

#include <algorithm>
#include <climits>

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
    std::size_t i = 0;
    while (i < title.size() && (title[i] == ' ' || title[i] == '\t' || title[i] == '\n' ||
                                title[i] == '\r' || title[i] == '\v' || title[i] == '\f')) {
        ++i;
    }
    bool negative = false;
    if (i < title.size() && (title[i] == '+' || title[i] == '-')) negative = title[i++] == '-';
    // Saturate instead of overflowing: such a title names no real account
    // but must not break the list.
    long long value = 0;
    bool anyDigit = false;
    for (; i < title.size() && title[i] >= '0' && title[i] <= '9'; ++i) {
        anyDigit = true;
        value = std::min<long long>(value * 10 + (title[i] - '0'), INT_MAX);
    }
    if (!anyDigit || value == 0) return std::nullopt;
    return static_cast<int>(negative ? -value : value);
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
