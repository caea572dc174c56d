#include "installer/app/copy_selection_rules.h"

#include "shared/ascii_case.h"

namespace installer::app {
std::string CopyFolderOfEntry(std::string_view entryText) {
    if (entryText.empty() || entryText.front() != '#') return std::string(entryText);
    const std::size_t colon = entryText.find(':');
    if (colon == std::string_view::npos) return std::string(entryText);
    // The blank that follows the colon; a text that ends at the colon has none.
    const std::size_t start = colon + 2;
    return start >= entryText.size() ? std::string() : std::string(entryText.substr(start));
}

std::vector<std::string> SelectedCopyFolders(const std::vector<std::string>& entries,
                                             const std::vector<bool>& selected, std::size_t limit) {
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < entries.size() && i < selected.size(); ++i) {
        if (!selected[i]) continue;
        if (folders.size() >= limit) break;
        folders.push_back(CopyFolderOfEntry(entries[i]));
    }
    return folders;
}

std::vector<bool> InvertedSelection(const std::vector<bool>& selected) {
    std::vector<bool> inverted(selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i) inverted[i] = !selected[i];
    return inverted;
}

std::optional<std::size_t> FindEntry(const std::vector<std::string>& entries,
                                     std::string_view folder) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (shared::EqualsIgnoringAsciiCase(entries[i], folder)) return i;
    }
    return std::nullopt;
}

}  // namespace installer::app
