// The list of MetaTrader 4 installations known to the registry, taken before
// a setup program runs and compared afterwards to find the copy it added or
// rewrote.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer::discovery {

struct RegistryCopy {
    std::string folder;
    std::uint64_t lastWrite = 0;  // FILETIME of the key it came from
    bool changed = false;
};

// What the registry holds at one moment.
struct RegistryFacts {
    struct Key {
        std::string value;  // "InstallPath" or "UninstallString"
        std::uint64_t lastWrite = 0;
    };
    std::optional<Key> installPath;  // the terminal's own registration
    std::vector<Key> uninstallKeys;  // uninstall subkeys, in registry order
};

using CopyValidity = std::function<bool(const std::string& folder)>;

class RegistryList {
  public:
    void Snapshot(const RegistryFacts& facts, const CopyValidity& isValidCopy);
    // The index of the copy the setup run added or rewrote, or nothing.
    std::optional<std::size_t> Compare(const RegistryFacts& facts, const CopyValidity& isValidCopy);

    const std::vector<RegistryCopy>& entries() const { return entries_; }

  private:
    std::optional<std::size_t> IndexOf(std::string_view folder) const;
    template <typename Visit>
    void ForEachUninstallFolder(const RegistryFacts& facts, const CopyValidity& isValidCopy,
                                Visit visit) const;

    std::vector<RegistryCopy> entries_;
};

}  // namespace installer::discovery
