// What the copy-selection dialog does with its list, apart from the window:
// which folders a selection stands for, inverting, finding a folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer::app {

// The copy folder of a list entry. A running terminal is listed as
// "#<account>: <folder>"; an entry that begins with "#" and holds a colon
// loses everything up to that colon and the blank after it.
std::string CopyFolderOfEntry(std::string_view entryText);

// The folders of the selected entries in list order, at most `limit`.
// `selected` has one flag per entry.
std::vector<std::string> SelectedCopyFolders(const std::vector<std::string>& entries,
                                             const std::vector<bool>& selected, std::size_t limit);

std::vector<bool> InvertedSelection(const std::vector<bool>& selected);

// The first entry whose text equals `folder` without regard to case (ASCII
// letters), as the list compares a folder added by hand.
std::optional<std::size_t> FindEntry(const std::vector<std::string>& entries,
                                     std::string_view folder);

}  // namespace installer::app
