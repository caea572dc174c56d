// The installer script, install.ini beside the installer, and the language
// of the run's texts.
//
// Usage: make one InstallScript at start and pass it by reference to every
// step. Named keys are read through their descriptors in script_keys.h,
// which carry section, default, limit and switch kind:
//     script::InstallScript script = script::InstallScript::OfThisProgram();
//     std::string caption = script.Read(script::keys::Caption);
//     if (script.Read(script::keys::MT5)) { ... }       // a switch
//     int packageId = script.Read(script::keys::PackageId);
// List sections come in file order, a key written twice comes twice, each
// time with the value of its first occurrence:
//     for (const script::ListEntry& entry : script.Entries(script::sections::Run,
//                                                          script::kRunValueLimit)) { ... }
//     for (const std::string& key : script.Keys(script::sections::Delete)) { ... }
// Texts shown to the user come from LookupText in the script's language
// (see installer/texts/installer_language.h), e.g.
//     std::wstring text = script.LookupText("InUse", L"File install...");
// Paths, section and key names and values are narrow text in the system
// code page; LookupText answers wide text. Nothing here throws for a missing
// file: a missing script reads as one without sections.
//
// The free functions below are the readers the object is made of; only the
// object and the readers' own tests use them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "installer/script/script_keys.h"

namespace installer::script {

// install.ini in the folder of the running executable.
std::string ScriptPathOfThisProgram();

// Whether the script file exists and can be opened for reading. The readers
// take a missing file for one without sections, so a run checks this first:
// an installation from no script would install nothing and report success.
bool ScriptIsReadable(const std::string& scriptPath);

// What the installer and install-into say before the path of a script that
// is not readable. English: without a script there are no texts to choose.
inline constexpr std::wstring_view kScriptNotReadableText =
    L"The installation script was not found or could not be read:";
inline constexpr std::wstring_view kScriptNotReadableCaption = L"Install failed";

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

// Localized text by key: the script's [Text] entry, else the built-in
// translation for `languageName`, else `englishDefault`; "~" becomes a line
// break. An entry present and empty gives the empty text, which silences a
// message (show one only when both its text and caption are non-empty).
std::wstring LookupText(const std::string& scriptPath, std::string_view languageName,
                        std::string_view key, std::wstring_view englishDefault);

class InstallScript {
  public:
    InstallScript() = default;  // no file: reads as a script without sections
    explicit InstallScript(std::string path, std::string languageName = {})
        : path_(std::move(path)), languageName_(std::move(languageName)) {}

    // install.ini in the folder of the running executable, before its
    // language is chosen.
    static InstallScript OfThisProgram() { return InstallScript(ScriptPathOfThisProgram()); }

    // The same script with the run's language for its texts.
    InstallScript InLanguage(std::string languageName) const {
        return InstallScript(path_, std::move(languageName));
    }

    const std::string& Path() const { return path_; }
    bool IsReadable() const { return ScriptIsReadable(path_); }
    const std::string& LanguageName() const { return languageName_; }

    std::string Read(const TextKey& key) const {
        return ReadText(path_, key.section, key.name, key.defaultValue, key.limit);
    }
    int Read(const IntegerKey& key) const {
        return ReadInteger(path_, key.section, key.name, key.defaultValue);
    }
    bool Read(const SwitchKey& key) const {
        return ReadSwitch(path_, key.section, key.name, key.kind);
    }

    // Key names of a list section, in file order (see ListKeys).
    std::vector<std::string> Keys(const char* section) const { return ListKeys(path_, section); }
    // A list section's keys with their values (see ReadListSection).
    std::vector<ListEntry> Entries(const char* section, std::size_t valueLimit) const {
        return ReadListSection(path_, section, valueLimit);
    }
    // The value of one key of a list section, cut to `valueLimit`; empty
    // for a key without one.
    std::string EntryValue(const char* section, const std::string& key,
                           std::size_t valueLimit) const {
        return ReadText(path_, section, key, "", valueLimit);
    }
    bool HasKeys(const char* section) const { return SectionHasKeys(path_, section); }

    // LookupText in the script's language.
    std::wstring LookupText(std::string_view key, std::wstring_view englishDefault) const {
        return script::LookupText(path_, languageName_, key, englishDefault);
    }

  private:
    std::string path_;
    std::string languageName_;
};

}  // namespace installer::script
