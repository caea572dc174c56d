// Small registry readers for discovery; every failure reads as "nothing".
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace installer::discovery {

// Value names of a key, in registry order.
std::vector<std::string> RegistryValueNames(HKEY root, const char* subKey, REGSAM view);

// A text value of at most `limit` characters; nothing when missing, not
// text or longer.
std::optional<std::string> RegistryText(HKEY root, const char* subKey, const char* name,
                                        REGSAM view, std::size_t limit);

struct RegistrySubkey {
    std::string value;
    std::uint64_t lastWrite;
};

// For each subkey in registry order that has the text value `name`: the
// value and the subkey's last-write time.
std::vector<RegistrySubkey> RegistrySubkeyValues(HKEY root, const char* subKey, const char* name,
                                                 REGSAM view, std::size_t limit);

// A text value with the last-write time of its key.
std::optional<RegistrySubkey> RegistryTextWithTime(HKEY root, const char* subKey, const char* name,
                                                   REGSAM view, std::size_t limit);

}  // namespace installer::discovery
