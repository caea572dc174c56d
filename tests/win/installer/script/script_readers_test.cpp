// The script readers through the platform's profile reader, on scripts that
// each test writes itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "installer/script/install_script.h"
#include "tests/win/installer/script/script_file.h"

namespace installer::script {
namespace {

using script_tests::ScriptFile;

const std::string kLongValue(1500, 'v');

const ScriptFile& InfoScript() {
    static const ScriptFile file = ScriptFile::Narrow(
        "[Info]\n"
        "Caption=  My Package  \n"
        "Quoted=\"  spaced out  \"\n"
        "HalfQuoted=\"open\n"
        "InnerQuotes=say \"hi\" now\n"
        "Empty=\n"
        "Twice=first\n"
        "twice=second\n"
        "LongCaption=" +
        kLongValue +
        "\n"
        "DownloadId=" +
        std::string(120, 'd') +
        "\n"
        "[Licensing]\n"
        "AgreementUrl=terms.html\n");
    return file;
}

TEST(ReadText, ValuesAsTheReadingRulesGiveThem) {
    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* defaultValue;
        std::size_t limit;
        std::string value;
    } cases[] = {
        {"blanks around dropped", "Info", "Caption", "x", 999, "My Package"},
        {"names ignore case", "INFO", "cAPTION", "x", 999, "My Package"},
        {"enclosing quotes dropped", "Info", "Quoted", "x", 999, "  spaced out  "},
        {"one quote stays", "Info", "HalfQuoted", "x", 999, "\"open"},
        {"inner quotes stay", "Info", "InnerQuotes", "x", 999, "say \"hi\" now"},
        {"present and empty is empty", "Info", "Empty", "MetaTrader 4", 999, ""},
        {"missing key gives default", "Info", "Missing", "MetaTrader 4", 999, "MetaTrader 4"},
        {"missing section gives default", "Nowhere", "Caption", "dflt", 999, "dflt"},
        {"key written twice: first value", "Info", "TWICE", "x", 999, "first"},
        {"cut to the limit", "Info", "LongCaption", "x", 999, kLongValue.substr(0, 999)},
        {"short limit", "Info", "Caption", "x", 2, "My"},
        {"other section", "Licensing", "AgreementUrl", "", 998, "terms.html"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadText(InfoScript().path(), c.section, c.key, c.defaultValue, c.limit), c.value)
            << c.what;
    }
}

TEST(ReadText, KeyDescriptorsCarryDefaultsAndLimits) {
    const std::string& path = InfoScript().path();
    EXPECT_EQ(InstallScript(path).Read(keys::DownloadId), std::string(98, 'd'));
    EXPECT_EQ(InstallScript(path).Read(keys::LimitToBroker), "");
    ScriptFile bare = ScriptFile::Narrow("[Info]\nMT5=1\n");
    EXPECT_EQ(InstallScript(bare.path()).Read(keys::Caption), "MetaTrader 4");
    EXPECT_EQ(InstallScript(bare.path()).Read(keys::InfoId), 1000);
}

TEST(ReadText, MissingScriptReadsAsEmpty) {
    test_support::TempFolder folder;
    std::string path = shared::win::WideToAnsi(folder / L"install.ini");
    EXPECT_EQ(InstallScript(path).Read(keys::Caption), "MetaTrader 4");
    EXPECT_EQ(InstallScript(path).Read(keys::InfoId), 1000);
    EXPECT_FALSE(InstallScript(path).Read(keys::MT5));
    EXPECT_TRUE(ListKeys(path, sections::Install).empty());
    EXPECT_EQ(LookupText(path, "", "Success", L"Done"), L"Done");
}

TEST(ReadInteger, DecimalAtTheStartOfTheValue) {
    ScriptFile file = ScriptFile::Narrow(
        "[Info]\n"
        "Plain=1000\n"
        "Trailing=12abc\n"
        "Word=abc\n"
        "Empty=\n"
        "Blanks=   7   \n"
        "Quoted=\"5\"\n"
        "Hex=0x10\n"
        "Negative=-1\n");
    struct Case {
        const char* key;
        int defaultValue;
        int value;
    } cases[] = {
        {"Plain", 0, 1000}, {"Trailing", 0, 12}, {"Word", 9, 0},
        {"Empty", 9, 0},    {"Blanks", 0, 7},    {"Quoted", 0, 5},
        {"Hex", 9, 0},      {"Negative", 0, -1}, {"Missing", 1000, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadInteger(file.path(), "Info", c.key, c.defaultValue), c.value) << c.key;
    }
}

TEST(ReadSwitch, NonZeroAndExactlyOne) {
    ScriptFile file = ScriptFile::Narrow(
        "[Info]\nMT5=2\nHideHelp=2\nMT4Only=-1\nInfoDisable=0\n"
        "[Settings]\nNoExpertsIniWarning=1\n");
    struct Case {
        SwitchKey key;
        bool inForce;
    } cases[] = {
        {keys::MT5, false},         {keys::HideHelp, true},   {keys::MT4Only, true},
        {keys::InfoDisable, false}, {keys::HideHelp2, false}, {keys::NoExpertsIniWarning, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstallScript(file.path()).Read(c.key), c.inForce) << c.key.name;
}

TEST(ListSections, KeysInFileOrderEachWithItsFirstValue) {
    ScriptFile file = ScriptFile::Narrow(
        "[Install]\n"
        "b.ex4=MQL4\\Experts\n"
        "a.dll=MQL4\\Libraries,1\n"
        "Sub\\c.ex4=,2,renamed.ex4\n"
        "B.EX4=ignored\n"
        "nodest.ex4=\n"
        "[Delete]\n"
        "old\\one.ex4=\n"
        "old\\two.ex4=\n"
        "[Empty]\n"
        "[Run]\n"
        "notepad.exe=\"readme.txt\"\n");
    std::vector<ListEntry> install = ReadListSection(file.path(), sections::Install, 9998);
    std::vector<std::pair<std::string, std::string>> got;
    for (const ListEntry& e : install) got.emplace_back(e.key, e.value);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"b.ex4", "MQL4\\Experts"},
                       {"a.dll", "MQL4\\Libraries,1"},
                       {"Sub\\c.ex4", ",2,renamed.ex4"},
                       {"B.EX4", "MQL4\\Experts"},
                       {"nodest.ex4", ""},
                   }));
    EXPECT_EQ(ListKeys(file.path(), "delete"),
              (std::vector<std::string>{"old\\one.ex4", "old\\two.ex4"}));
    EXPECT_TRUE(ListKeys(file.path(), "Empty").empty());
    EXPECT_TRUE(ListKeys(file.path(), "Missing").empty());
    EXPECT_FALSE(SectionHasKeys(file.path(), "Empty"));
    EXPECT_TRUE(SectionHasKeys(file.path(), "Run"));
    ASSERT_EQ(ReadListSection(file.path(), sections::Run, 9998).size(), 1u);
    EXPECT_EQ(ReadListSection(file.path(), sections::Run, 9998)[0].value, "readme.txt");
}

TEST(ListSections, ValuesCutToTheirLimit) {
    std::string longValue(12000, 'w');
    ScriptFile file = ScriptFile::Narrow("[Run]\nsetup.exe=" + longValue + "\n");
    auto entries = ReadListSection(file.path(), sections::Run, kRunValueLimit);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, longValue.substr(0, kRunValueLimit));
}

TEST(ListSections, LongKeyListsAreReadWhole) {
    // 1,000 names of 12 characters: 13,000 characters of list, more than a
    // fixed buffer of the reader holds. Every file of the package must count.
    std::string text = "[Install]\n";
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        char name[16];
        wsprintfA(name, "key_%04d.ex4", i);
        names.push_back(name);
        text += std::string(name) + "=MQL4\n";
    }
    ScriptFile file = ScriptFile::Narrow(text);
    std::vector<std::string> seen = ListKeys(file.path(), sections::Install);
    EXPECT_EQ(seen, names);
}

}  // namespace
}  // namespace installer::script
