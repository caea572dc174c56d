#include "installer/texts/language_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace installer::texts {
namespace {

using namespace std::string_literals;

TEST(UiLanguage, PrimaryLanguageChoosesTheTable) {
    struct Case {
        std::uint16_t languageId;
        const char* name;
    } cases[] = {
        {0x0401, "Arabic"},  // Saudi Arabia
        {0x3801, "Arabic"},  // United Arab Emirates
        {0x0804, "Chinese (Simplified)"},
        {0x0404, "Chinese (Simplified)"},  // Taiwan: Traditional only through MetaTrader 4
        {0x0C04, "Chinese (Simplified)"},  // Hong Kong
        {0x7C04, "Chinese (Simplified)"},
        {0x0407, "German"},
        {0x0C07, "German"},  // Austria
        {0x0411, "Japanese"},
        {0x0419, "Russian"},
        {0x041F, "Turkish"},
        {0x0409, "English"},
        {0x040C, "English"},  // French has no table
        {0x0000, "English"},
        // Only the low 10 bits are the primary language: 0x101 is not Arabic.
        {0x0101, "English"},
        {0x1407, "German"},   // Liechtenstein
        {0x0507, "English"},  // 0x107 is no language of a table
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageForUiLanguage(c.languageId), c.name) << std::hex << c.languageId;
    }
}

TEST(LanguageSetting, StoredBytesTakenAsText) {
    struct Case {
        const char* what;
        std::string stored;
        std::string name;
    } cases[] = {
        {"string with terminator", "German\0"s, "German"},
        {"string without terminator", "Chinese (Traditional)"s, "Chinese (Traditional)"},
        {"empty value", ""s, ""},
        {"leading zero byte", "\0German"s, ""},
        {"number stored as a double word", "\x07\0\0\0"s, "\x07"},
        {"long value is cut", std::string(150, 'x'), std::string(kLanguageSettingLimit, 'x')},
        {"exactly the limit", std::string(kLanguageSettingLimit, 'y') + '\0',
         std::string(kLanguageSettingLimit, 'y')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageFromSetting(c.stored), c.name) << c.what;
    }
}

}  // namespace
}  // namespace installer::texts
