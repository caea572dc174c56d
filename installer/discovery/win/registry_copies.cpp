#include "installer/discovery/win/registry_copies.h"

#include "installer/discovery/win/copy_validity.h"
#include "installer/discovery/win/registry_reading.h"

namespace installer::discovery {

RegistryFacts ReadMt4RegistryFacts() {
    RegistryFacts facts;
    if (auto install =
            RegistryTextWithTime(HKEY_CURRENT_USER, "Software\\MetaQuotes Software\\MetaTrader 4",
                                 "InstallPath", KEY_WOW64_32KEY, 998)) {
        facts.installPath = RegistryFacts::Key{install->value, install->lastWrite};
    }
    for (const RegistrySubkey& subkey : RegistrySubkeyValues(
             HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
             "UninstallString", KEY_WOW64_32KEY, 259)) {
        facts.uninstallKeys.push_back({subkey.value, subkey.lastWrite});
    }
    return facts;
}

void TakeRegistrySnapshot(const script::InstallScript& script, RegistryList& list) {
    const CopyTest test = CopyTest::ForScript(script);
    list.Snapshot(ReadMt4RegistryFacts(),
                  [&](const std::string& folder) { return IsValidMt4Copy(test, folder); });
}

std::optional<std::size_t> CompareWithRegistry(const script::InstallScript& script,
                                               RegistryList& list) {
    const CopyTest test = CopyTest::ForScript(script);
    return list.Compare(ReadMt4RegistryFacts(),
                        [&](const std::string& folder) { return IsValidMt4Copy(test, folder); });
}

}  // namespace installer::discovery
