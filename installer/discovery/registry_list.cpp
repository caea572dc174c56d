#include "installer/discovery/registry_list.h"

#include "installer/discovery/copy_list.h"
#include "shared/ascii_case.h"

namespace installer::discovery {

std::optional<std::size_t> RegistryList::IndexOf(std::string_view folder) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (shared::EqualsIgnoringAsciiCase(entries_[i].folder, folder)) return i;
    }
    return std::nullopt;
}

template <typename Visit>
void RegistryList::ForEachUninstallFolder(const RegistryFacts& facts,
                                          const CopyValidity& isValidCopy, Visit visit) const {
    for (const RegistryFacts::Key& key : facts.uninstallKeys) {
        std::string lower = shared::AsciiLowered(key.value);
        if (lower.find("\\uninstall.exe") == std::string::npos) continue;
        std::string folder = lower.substr(0, lower.rfind('\\'));
        if (!isValidCopy(folder)) continue;
        visit(folder, key.lastWrite);
    }
}

void RegistryList::Snapshot(const RegistryFacts& facts, const CopyValidity& isValidCopy) {
    entries_.assign(1, RegistryCopy{});
    if (facts.installPath) entries_[0] = {facts.installPath->value, facts.installPath->lastWrite};
    ForEachUninstallFolder(facts, isValidCopy, [&](const std::string& folder, std::uint64_t time) {
        if (entries_.size() >= kMaxCopies || IndexOf(folder)) return;
        entries_.push_back({folder, time, false});
    });
}

std::optional<std::size_t> RegistryList::Compare(const RegistryFacts& facts,
                                                 const CopyValidity& isValidCopy) {
    if (entries_.empty()) entries_.assign(1, RegistryCopy{});
    std::optional<std::size_t> result;
    if (facts.installPath && facts.installPath->lastWrite > entries_[0].lastWrite) {
        entries_[0].changed = true;
        entries_[0].folder = facts.installPath->value;
        result = 0;
    }
    ForEachUninstallFolder(facts, isValidCopy, [&](const std::string& folder, std::uint64_t time) {
        if (auto index = IndexOf(folder)) {
            if (entries_[*index].lastWrite < time) {
                entries_[*index].changed = true;
                result = index;
            }
        } else if (entries_.size() < kMaxCopies) {
            entries_.push_back({folder, time, true});
            result = entries_.size() - 1;
        }
    });
    return result;
}

}  // namespace installer::discovery
