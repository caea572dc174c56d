// The list of terminal copies the user chooses from: entry texts in the
// order found, duplicates (by folder hash) dropped, at most 1,000 entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer::discovery {

inline constexpr std::size_t kMaxCopies = 1000;

class CopyList {
  public:
    // Adds the entry for a canonical folder unless a folder with the same
    // hash is listed already or the list is full. True when added.
    bool Add(std::string_view canonicalFolder, std::string_view entryText);
    bool Add(std::string_view canonicalFolder) { return Add(canonicalFolder, canonicalFolder); }

    bool Full() const { return entries_.size() >= kMaxCopies; }
    bool Contains(std::string_view canonicalFolder) const;
    const std::vector<std::string>& entries() const { return entries_; }

  private:
    std::vector<std::string> entries_;
    std::vector<std::uint32_t> hashes_;
};

// The account number at the start of a terminal window's title: leading
// blanks skipped, an optional sign, decimal digits. Nothing for 0 or for a
// title that does not start with a number.
std::optional<int> AccountNumberFromTitle(std::string_view title);

// "#<number>: <folder>" for a running terminal with an account number.
std::string RunningTerminalEntry(std::string_view folder, std::optional<int> accountNumber);

// The folder of an uninstaller named in a registry value: the value up to
// its last backslash, when it contains "\Uninstall.exe" (case-sensitive).
std::optional<std::string> UninstallerFolder(std::string_view value);

// The folder of a module path: up to the last backslash; nothing without one.
std::optional<std::string> FolderOfModule(std::string_view modulePath);

}  // namespace installer::discovery
