// The settings of a deliverable: compiled defaults that the file
// "<name>.settings.ini" beside its module may override (Halden.settings.ini,
// Tarnwick.settings.ini). This half only parses text; shared/win/settings_file.h
// finds and reads the file.
//
// File format (UTF-8, an optional byte-order mark):
//   ; comment            # comment
//   [Section]
//   Key = value
// Section and key names compare without regard to ASCII case; a later line
// for the same key wins; values are trimmed of spaces and tabs. List values
// separate their entries with ";".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace shared {

// A setting and its compiled default. Each area declares its own keys next to
// the code that uses them and documents them in README.md.
struct SettingKey {
    std::string_view section;
    std::string_view name;
    std::string_view fallback;  // UTF-8
};

class SettingsText {
  public:
    SettingsText() = default;
    explicit SettingsText(std::string_view fileText);

    // The file's value when it has the key, else the key's default.
    std::string Value(const SettingKey& key) const;
    // Value() split into trimmed, non-empty entries.
    std::vector<std::string> List(const SettingKey& key) const;

  private:
    std::map<std::string, std::string> values_;  // "section\nkey", lower-case
};

std::vector<std::string> SplitSettingList(std::string_view text);

}  // namespace shared
