// The language of the installer's texts, chosen once at start.
//
// Usage:
//     std::string languageName = installer::texts::ChooseLanguage(scriptPath);
// and pass it to installer::script::LookupText with every text key.
#pragma once

#include <string>

namespace installer::texts {

// MetaTrader 5 packages follow the Windows user-interface language; others
// the language MetaTrader 4 was set to (empty when it was never run).
std::string ChooseLanguage(const std::string& scriptPath);

}  // namespace installer::texts
