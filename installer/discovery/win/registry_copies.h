// The registry list of MetaTrader 4 installations around a setup run.
#pragma once

#include <optional>
#include <string>

#include "installer/discovery/registry_list.h"
#include "installer/script/install_script.h"

namespace installer::discovery {

// The terminal's registration and the 32-bit uninstall entries as they are now.
RegistryFacts ReadMt4RegistryFacts();

// Before the setup program runs.
void TakeRegistrySnapshot(const script::InstallScript& script, RegistryList& list);

// After it has ended: the index of the copy it added or rewrote, or nothing.
std::optional<std::size_t> CompareWithRegistry(const script::InstallScript& script,
                                               RegistryList& list);

}  // namespace installer::discovery
