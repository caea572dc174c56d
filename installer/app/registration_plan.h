// The registry entries of the installer's own COM class, below a classes
// root (HKLM\Software\Classes, or HKCU\Software\Classes for one user). The
// type library is registered beside them by the system's own call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer::app {

inline constexpr std::wstring_view kScriptClassId = L"{04B3AE66-673B-4A88-AEB3-F724ECF6F20B}";
inline constexpr std::wstring_view kScriptInterfaceId = L"{FA0479B8-9E0C-4C17-B801-187B0E6BDA84}";
inline constexpr std::wstring_view kTypeLibraryId = L"{4E743D78-BB8A-478A-A12F-75EF0FFD6533}";
inline constexpr std::wstring_view kApplicationId = L"{E1D004BC-0979-472C-BEDE-009E80551A73}";
inline constexpr std::wstring_view kScriptClassName = L"WBCustomizer";
inline constexpr std::wstring_view kScriptProgId = L"Tarnwick.WBCustomizer.1";
inline constexpr std::wstring_view kScriptIndependentProgId = L"Tarnwick.WBCustomizer";
inline constexpr std::wstring_view kExecutableName = L"Tarnwick.exe";

struct RegistryEntry {
    std::wstring key;                   // relative to the classes root
    std::wstring valueName;             // empty: the key's default value
    std::optional<std::wstring> value;  // none: the key only
    bool operator==(const RegistryEntry&) const = default;
};

struct ServerRegistration {
    std::vector<RegistryEntry> writes;  // in order, parents first
    // Trees that unregistration deletes; the shared "CLSID" and "AppID" keys
    // that hold them stay.
    std::vector<std::wstring> removals;
};

// The executable's path is written in quotes, so that a path with blanks
// cannot be read as a shorter program followed by arguments.
ServerRegistration LocalServerRegistration(std::wstring_view executablePath);

}  // namespace installer::app
