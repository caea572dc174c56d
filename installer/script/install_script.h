// Readers of the installer script, install.ini beside the installer.
//
// Usage: take the path once with ScriptPathOfThisProgram() and pass it to
// every reader. Named keys are read through their descriptors in
// script_keys.h, which carry section, default, limit and switch kind:
//     std::string caption = script::Read(path, script::keys::Caption);
//     if (script::Read(path, script::keys::MT5)) { ... }       // a switch
//     int packageId = script::Read(path, script::keys::PackageId);
// List sections come in file order, a key written twice comes twice, each
// time with the value of its first occurrence:
//     for (const script::ListEntry& entry :
//          script::ReadListSection(path, script::sections::Install,
//                                  script::kInstallValueLimit)) { ... }
//     for (const std::string& key : script::ListKeys(path, script::sections::Delete)) { ... }
// Texts shown to the user come from LookupText with the run's language name
// (see installer/texts/installer_language.h), e.g.
//     std::wstring text = script::LookupText(path, languageName, "InUse", L"File install...");
// Paths, section and key names and values are narrow text in the system
// code page; LookupText answers wide text. Nothing here throws for a missing
// file: a missing script reads as one without sections.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "installer/script/script_keys.h"

namespace installer::script {

// install.ini in the folder of the running executable.
std::string ScriptPathOfThisProgram();

// Value of a key, blanks around it and enclosing quotes removed, cut to
// `limit` characters; `defaultValue` when the section or key is missing,
// the empty string when the key has nothing after its equals sign.
std::string ReadText(const std::string& scriptPath, std::string_view section, std::string_view key,
                     std::string_view defaultValue, std::size_t limit);

// The decimal number at the start of the value; `defaultValue` when the key
// is missing, 0 when the value does not start with a number.
int ReadInteger(const std::string& scriptPath, std::string_view section, std::string_view key,
                int defaultValue);

// Whether a switch is in force (missing keys count as 0).
bool ReadSwitch(const std::string& scriptPath, std::string_view section, std::string_view key,
                SwitchKind kind);

// Key names of a section in file order, duplicates included; empty when the
// section is missing or has no keys. The whole list is read, however long.
// The profile reader lists only lines that hold an equals sign, so list
// entries are written "name=" at least.
std::vector<std::string> ListKeys(const std::string& scriptPath, std::string_view section);

struct ListEntry {
    std::string key;
    std::string value;  // fetched by name: a repeated key has its first value
};

// The keys of a list section in file order, each with its value cut to
// `valueLimit` characters (empty for a key without a value).
std::vector<ListEntry> ReadListSection(const std::string& scriptPath, std::string_view section,
                                       std::size_t valueLimit);

// Whether a section holds at least one key.
bool SectionHasKeys(const std::string& scriptPath, std::string_view section);

// Wide read, so a script stored as UTF-16 can hold texts in any script.
std::wstring ReadWideText(const std::string& scriptPath, std::string_view section,
                          std::string_view key, std::wstring_view defaultValue, std::size_t limit);

inline std::string Read(const std::string& scriptPath, const TextKey& key) {
    return ReadText(scriptPath, key.section, key.name, key.defaultValue, key.limit);
}
inline int Read(const std::string& scriptPath, const IntegerKey& key) {
    return ReadInteger(scriptPath, key.section, key.name, key.defaultValue);
}
inline bool Read(const std::string& scriptPath, const SwitchKey& key) {
    return ReadSwitch(scriptPath, key.section, key.name, key.kind);
}

// Localized text by key: the script's [Text] entry, else the built-in
// translation for `languageName`, else `englishDefault`; "~" becomes a line
// break. An entry present and empty gives the empty text, which silences a
// message (show one only when both its text and caption are non-empty).
std::wstring LookupText(const std::string& scriptPath, std::string_view languageName,
                        std::string_view key, std::wstring_view englishDefault);

}  // namespace installer::script
