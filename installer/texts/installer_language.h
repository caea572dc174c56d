// The language of the installer's texts, chosen once at start.
//
// Usage:
//     auto script = installer::script::InstallScript::OfThisProgram();
//     script = script.InLanguage(installer::texts::ChooseLanguage(script));
// and the script's LookupText gives every text in that language.
#pragma once

#include <string>

#include "installer/script/install_script.h"

namespace installer::texts {

// MetaTrader 5 packages follow the Windows user-interface language; others
// the language MetaTrader 4 was set to (empty when it was never run).
std::string ChooseLanguage(const script::InstallScript& script);

}  // namespace installer::texts
