// Fills the copy list from every place a terminal copy may be found.
#pragma once

#include <functional>
#include <string>

#include "installer/discovery/copy_list.h"
#include "installer/script/install_script.h"

namespace installer::discovery {

// Called with each entry text as it is added, so the dialog can list it and
// enable its Install button.
using EntryAdded = std::function<void(const std::string& entryText)>;

// MetaTrader 4 rules: running terminals, shared DLL registrations, both
// Program Files folders, the 32-bit uninstall entries. MetaTrader 5 rules:
// both Program Files folders, then the 64-bit uninstall entries.
void FillCopyList(const script::InstallScript& script, bool mt5Rules, CopyList& list,
                  const EntryAdded& added);

// Adds one found folder when it is no duplicate; true when added.
bool AddFoundFolder(const std::string& folder, const std::string& entryText, CopyList& list,
                    const EntryAdded& added);

}  // namespace installer::discovery
