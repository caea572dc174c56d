// The packager's guide is the documentation of install.ini that packagers
// read instead of the source: every key the script reader knows must appear
// in the guide's table of its section, with the default the code uses.
// The keys are taken from the descriptors of script_keys.h themselves, so a
// key added there and not to the guide fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct KnownKey {
    std::string kind;  // TextKey, IntegerKey, SwitchKey
    std::string section;
    std::string name;
    std::string defaultValue;  // as the guide writes it, quotes removed
};

// `inline constexpr TextKey Caption{"Info", "Caption", "MetaTrader 4", 999};`
std::vector<KnownKey> KeysOfTheReader(const std::string& header) {
    static const std::regex descriptor(
        R"re(inline\s+constexpr\s+(TextKey|IntegerKey|SwitchKey)\s+\w+\s*\{\s*"([^"]*)"\s*,\s*"([^"]*)"\s*,\s*([^,}]*))re");
    std::vector<KnownKey> keys;
    for (std::sregex_iterator it(header.begin(), header.end(), descriptor), end; it != end; ++it) {
        KnownKey key{(*it)[1], (*it)[2], (*it)[3], (*it)[4]};
        if (key.kind == "SwitchKey") {
            key.defaultValue = "0";  // a missing switch reads as 0
        } else {
            key.defaultValue =
                std::regex_replace(key.defaultValue, std::regex(R"(^\s*"?|"?\s*$)"), "");
        }
        keys.push_back(key);
    }
    return keys;
}

std::string Cell(const std::string& text) {
    std::string cell = std::regex_replace(text, std::regex(R"(^\s+|\s+$)"), "");
    cell = std::regex_replace(cell, std::regex(R"(^["`]|["`]$)"), "");
    return cell == "empty" ? "" : cell;
}

// Section name -> key name -> the row's cells, from the guide's "### [Section]"
// tables whose header row starts "| Key | Type | Default".
std::map<std::string, std::map<std::string, std::vector<std::string>>> TablesOfTheGuide(
    const std::string& guide) {
    std::map<std::string, std::map<std::string, std::vector<std::string>>> tables;
    std::istringstream lines(guide);
    std::string line, section;
    bool inKeyTable = false;
    static const std::regex heading(R"(^###\s+\[(\w+)\])");
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, heading)) {
            section = match[1];
            inKeyTable = false;
        } else if (line.rfind("| Key | Type | Default", 0) == 0) {
            inKeyTable = !section.empty();
        } else if (line.rfind("|", 0) != 0) {
            inKeyTable = false;
        } else if (inKeyTable && line.rfind("|---", 0) != 0) {
            std::vector<std::string> cells;
            std::string rest = line.substr(1);
            for (std::size_t bar; (bar = rest.find('|')) != std::string::npos;
                 rest = rest.substr(bar + 1)) {
                cells.push_back(Cell(rest.substr(0, bar)));
            }
            if (!cells.empty()) tables[section][cells[0]] = cells;
        }
    }
    return tables;
}

TEST(PackagingGuide, ListsEveryKeyOfTheReaderWithItsDefault) {
    const std::vector<KnownKey> keys =
        KeysOfTheReader(ReadWholeFile(SOURCE_DIR "/installer/script/script_keys.h"));
    ASSERT_GT(keys.size(), 10u) << "the descriptors of script_keys.h were not recognised";
    const auto tables = TablesOfTheGuide(ReadWholeFile(SOURCE_DIR "/docs/packaging.md"));

    for (const KnownKey& key : keys) {
        SCOPED_TRACE("[" + key.section + "] " + key.name);
        const auto section = tables.find(key.section);
        ASSERT_TRUE(section != tables.end())
            << "the guide has no key table under ### [" << key.section << "]";
        const auto row = section->second.find(key.name);
        ASSERT_TRUE(row != section->second.end()) << "the guide's table lacks the key";
        ASSERT_GE(row->second.size(), 3u);
        EXPECT_EQ(row->second[2], key.defaultValue) << "the guide gives another default";
        const std::string& type = row->second[1];
        if (key.kind == "SwitchKey") {
            EXPECT_NE(type.find("switch"), std::string::npos) << type;
        } else if (key.kind == "IntegerKey") {
            EXPECT_EQ(type, "integer");
        } else {
            EXPECT_EQ(type.find("switch"), std::string::npos) << type;
        }
    }
}

TEST(PackagingGuide, NamesTheSwitchKindTheReaderUses) {
    const std::string header = ReadWholeFile(SOURCE_DIR "/installer/script/script_keys.h");
    const auto tables = TablesOfTheGuide(ReadWholeFile(SOURCE_DIR "/docs/packaging.md"));
    static const std::regex switchKey(
        R"re(inline\s+constexpr\s+SwitchKey\s+\w+\s*\{\s*"([^"]*)"\s*,\s*"([^"]*)"\s*,\s*SwitchKind::(\w+))re");
    for (std::sregex_iterator it(header.begin(), header.end(), switchKey), end; it != end; ++it) {
        const std::string section = (*it)[1], name = (*it)[2], kind = (*it)[3];
        SCOPED_TRACE("[" + section + "] " + name);
        const auto found = tables.find(section);
        if (found == tables.end() || !found->second.count(name)) continue;  // reported above
        const std::string& type = found->second.at(name)[1];
        EXPECT_EQ(type, kind == "ExactlyOne" ? "exactly-1 switch" : "non-zero switch");
    }
}

}  // namespace
