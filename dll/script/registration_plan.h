// The registry entries of Halden's COM class, below a classes root
// (HKLM\Software\Classes or HKCU\Software\Classes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halden::com {

inline constexpr std::wstring_view kClassId = L"{A8308A61-076F-4C9A-A58F-2078BEC011F8}";
inline constexpr std::wstring_view kAppId = L"{E8C630DB-5CAF-4CAE-BBB1-72DBF1E36333}";
inline constexpr std::wstring_view kLibraryId = L"{566200F6-3C59-4898-9CBD-053E069FA90F}";
inline constexpr std::wstring_view kClassName = L"WBCustomizer Class";
inline constexpr std::wstring_view kProgId = L"Halden.WBCustomizer.1";
inline constexpr std::wstring_view kIndependentProgId = L"Halden.WBCustomizer";

struct RegistryEntry {
    std::wstring key;                   // relative to the classes root
    std::wstring valueName;             // empty: the key's default value
    std::optional<std::wstring> value;  // none: the key only
};

struct ServerRegistration {
    std::vector<RegistryEntry> writes;  // in order, parents first
    // Trees that unregistration deletes. The shared "CLSID" and "AppID" keys
    // that hold them are never removed.
    std::vector<std::wstring> removals;
};

ServerRegistration ServerRegistrationFor(std::wstring_view modulePath);

}  // namespace halden::com
