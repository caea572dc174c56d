#include "installer/script/script_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace installer::script {
namespace {

using namespace std::string_literals;

TEST(ScriptLocation, SitsBesideTheExecutable) {
    struct Case {
        std::string executable;
        std::string script;
    } cases[] = {
        {"C:\\Package\\setup.exe", "C:\\Package\\install.ini"},
        {"C:\\setup.exe", "C:\\install.ini"},
        {"\\\\server\\share\\my package.v2\\setup.exe",
         "\\\\server\\share\\my package.v2\\install.ini"},
        {"setup.exe", "install.ini"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptPathFor(c.executable), c.script) << c.executable;
    }
}

TEST(KeyList, SplitsInFileOrderWithDuplicates) {
    struct Case {
        const char* what;
        std::string list;
        std::vector<std::string> names;
    } cases[] = {
        {"empty section", ""s, {}},
        {"reader's end marker only", "\0"s, {}},
        {"two names", "a.ex4\0b\\c.dll\0"s, {"a.ex4", "b\\c.dll"}},
        {"with the reader's final zero", "a\0b\0\0"s, {"a", "b"}},
        {"repeated key stays twice", "x\0y\0X\0x\0"s, {"x", "y", "X", "x"}},
        {"last name without terminator", "a\0bc"s, {"a", "bc"}},
        {"names with blanks and commas", "My File.ex4\0a,b\0"s, {"My File.ex4", "a,b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitKeyList(c.list), c.names) << c.what;
    }
}

TEST(KeyList, LongListsAreSplitWhole) {
    // Well past the 9,997 characters a fixed buffer of the reader would hold.
    std::string list = std::string(12000, 'z') + '\0' + "short" + '\0';
    EXPECT_EQ(SplitKeyList(list), (std::vector<std::string>{std::string(12000, 'z'), "short"}));
}

TEST(IntegerValue, ReadsTheDecimalNumberAtTheStart) {
    struct Case {
        std::string value;
        int number;
    } cases[] = {
        {"", 0},
        {"1", 1},
        {"2", 2},
        {"1000", 1000},
        {"12abc", 12},
        {"abc", 0},
        {"  7", 7},
        {"\t9", 9},
        {"-3", -3},
        {"+4", 4},
        {"-", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"010", 10},
        {"1.5", 1},
        {"1 2", 1},
        {"2147483647", 2147483647},
        // Out of range: wraps around as 32-bit arithmetic does, without
        // undefined behaviour.
        {"4294967297", 1},
        {"99999999999999999999999", static_cast<int>(4135583743u)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLeadingInteger(c.value), c.number) << '"' << c.value << '"';
    }
}

TEST(Switches, TwoKindsOfSwitch) {
    struct Case {
        SwitchKind kind;
        int value;
        bool inForce;
    } cases[] = {
        {SwitchKind::NonZero, 0, false},    {SwitchKind::NonZero, 1, true},
        {SwitchKind::NonZero, 2, true},     {SwitchKind::NonZero, -1, true},
        {SwitchKind::ExactlyOne, 0, false}, {SwitchKind::ExactlyOne, 1, true},
        {SwitchKind::ExactlyOne, 2, false}, {SwitchKind::ExactlyOne, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSwitchInForce(c.kind, c.value), c.inForce)
            << (c.kind == SwitchKind::NonZero ? "non-zero " : "exactly-1 ") << c.value;
    }
}

TEST(LocalizedText, ResolvesScriptThenBuiltInThenEnglish) {
    struct Case {
        const char* what;
        std::u16string scriptValue;
        std::string language;
        std::string key;
        std::u16string englishDefault;
        std::u16string result;
    } cases[] = {
        {"missing key, translated", u"Placeholder", "German", "DialogText4", u"Install",
         u"Installieren"},
        {"placeholder in other case", u"PLACEHOLDER", "German", "DialogText4", u"Install",
         u"Installieren"},
        {"language in other case", u"placeholder", "gErMaN", "dialogtext4", u"Install",
         u"Installieren"},
        {"key without translation", u"Placeholder", "German", "Aborted", u"Installation aborted",
         u"Installation aborted"},
        {"language without table", u"Placeholder", "English", "DialogText4", u"Install",
         u"Install"},
        {"empty language", u"Placeholder", "", "Success", u"Done", u"Done"},
        {"script text wins", u"Fertig", "German", "DialogText4", u"Install", u"Fertig"},
        {"empty entry silences", u"", "German", "Success", u"Done", u""},
        {"empty entry without translation", u"", "", "Err1", u"Unable", u""},
        {"not the placeholder word", u"Placeholders", "German", "DialogText4", u"Install",
         u"Placeholders"},
        {"tilde is a line break", u"One~Two", "", "Success", u"x", u"One\rTwo"},
        {"two tildes, two breaks", u"a~~b", "", "Success", u"x", u"a\r\rb"},
        {"tildes of the default too", u"Placeholder", "", "Err2", u"~x~", u"\rx\r"},
        {"wide script text", u"Установка~завершена", "", "Success", u"x", u"Установка\rзавершена"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveText(c.scriptValue, c.language, c.key, c.englishDefault), c.result)
            << c.what;
    }
}

}  // namespace
}  // namespace installer::script
