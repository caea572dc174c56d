// The registry entries of a COM server's one class, below a classes root
// (HKLM\Software\Classes for the machine, HKCU\Software\Classes for one
// user). The type library is registered beside them by the system's own call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared {

enum class RegistrationScope { Machine, User };

enum class ServerKind { InProcess, LocalServer };

// Everything a server says about its class; the path of the module is added
// when the plan is made.
struct ComClassIdentity {
    std::wstring_view classId;            // "{...}"
    std::wstring_view className;          // default value of the class and ProgID keys
    std::wstring_view progId;             // the versioned ProgID
    std::wstring_view independentProgId;  // its CurVer names progId
    std::wstring_view typeLibraryId;
    std::wstring_view applicationId;
    std::wstring_view applicationName;  // default value of the AppID key
    std::wstring_view moduleFileName;   // AppID\<file name> names the AppID
    ServerKind kind = ServerKind::InProcess;
    std::wstring_view threadingModel;  // in-process only; empty: none written
    bool programmable = false;         // an empty "Programmable" key on the class
};

struct RegistryEntry {
    std::wstring key;                   // relative to the classes root
    std::wstring valueName;             // empty: the key's default value
    std::optional<std::wstring> value;  // none: the key only
    bool operator==(const RegistryEntry&) const = default;
};

struct ServerRegistration {
    std::vector<RegistryEntry> writes;  // in order, parents first
    // Trees that unregistration deletes; the shared "CLSID" and "AppID" keys
    // that hold them stay, other servers' classes live there too.
    std::vector<std::wstring> removals;
};

// A local server's path is written in quotes, so that a path with blanks
// cannot be read as a shorter program followed by arguments, and its class
// names its AppID, where COM looks for how to launch it.
ServerRegistration ServerRegistrationFor(const ComClassIdentity& identity,
                                         std::wstring_view modulePath);

}  // namespace shared
