#include "installer/discovery/win/registry_reading.h"

#include "shared/win/unique_hkey.h"

namespace installer::discovery {
namespace {

shared::win::UniqueHkey OpenForReading(HKEY root, const char* subKey, REGSAM view) {
    shared::win::UniqueHkey key;
    if (::RegOpenKeyExA(root, subKey, 0, KEY_READ | view, key.receive()) != ERROR_SUCCESS) {
        key.reset();
    }
    return key;
}

std::optional<std::string> TextOf(HKEY key, const char* name, std::size_t limit) {
    std::string value(limit + 1, '\0');
    DWORD size = DWORD(value.size());
    DWORD type = 0;
    if (::RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                           &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return std::nullopt;
    }
    value.resize(size);
    while (!value.empty() && value.back() == '\0') value.pop_back();
    return value;
}

std::uint64_t LastWriteOf(HKEY key) {
    FILETIME time{};
    if (::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, &time) != ERROR_SUCCESS) {
        return 0;
    }
    return (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

std::vector<std::string> RegistryValueNames(HKEY root, const char* subKey, REGSAM view) {
    std::vector<std::string> names;
    auto key = OpenForReading(root, subKey, view);
    if (!key) return names;
    for (DWORD index = 0;; ++index) {
        char name[16384];
        DWORD length = sizeof name;
        LONG status =
            ::RegEnumValueA(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS || status != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    return names;
}

std::optional<std::string> RegistryText(HKEY root, const char* subKey, const char* name,
                                        REGSAM view, std::size_t limit) {
    auto key = OpenForReading(root, subKey, view);
    if (!key) return std::nullopt;
    return TextOf(key.get(), name, limit);
}

std::vector<RegistrySubkey> RegistrySubkeyValues(HKEY root, const char* subKey, const char* name,
                                                 REGSAM view, std::size_t limit) {
    std::vector<RegistrySubkey> found;
    auto key = OpenForReading(root, subKey, view);
    if (!key) return found;
    for (DWORD index = 0;; ++index) {
        char child[256];
        DWORD length = sizeof child;
        if (::RegEnumKeyExA(key.get(), index, child, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        shared::win::UniqueHkey childKey;
        if (::RegOpenKeyExA(key.get(), child, 0, KEY_READ | view, childKey.receive()) !=
            ERROR_SUCCESS) {
            continue;
        }
        if (auto value = TextOf(childKey.get(), name, limit)) {
            found.push_back({*value, LastWriteOf(childKey.get())});
        }
    }
    return found;
}

std::optional<RegistrySubkey> RegistryTextWithTime(HKEY root, const char* subKey, const char* name,
                                                   REGSAM view, std::size_t limit) {
    auto key = OpenForReading(root, subKey, view);
    if (!key) return std::nullopt;
    auto value = TextOf(key.get(), name, limit);
    if (!value) return std::nullopt;
    return RegistrySubkey{*value, LastWriteOf(key.get())};
}

}  // namespace installer::discovery
