#include "installer/texts/builtin_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "installer/texts/builtin_text_tables.h"
#include "shared/utf8.h"

namespace installer::texts {
namespace {

const char* const kLanguages[] = {"German",
                                  "Russian",
                                  "Turkish",
                                  "Arabic",
                                  "Japanese",
                                  "Chinese (Simplified)",
                                  "Chinese (Traditional)"};

TEST(BuiltInText, LanguageAndKeyIgnoreCase) {
    struct Case {
        const char* language;
        const char* key;
        std::u16string text;
    } cases[] = {
        {"German", "DialogText4", u"Installieren"},
        {"german", "dialogtext4", u"Installieren"},
        {"GERMAN", "DIALOGTEXT4", u"Installieren"},
        {"chinese (traditional)", "DialogText4", u"安裝"},
        {"Chinese (Simplified)", "dialogTEXT4", u"安装"},
        {"RUSSIAN", "DialogText3", u"Найти MetaTrader"},
        {"Japanese", "notmt4caption", u"MetaTraderではありません。"},
    };
    for (const Case& c : cases) {
        auto text = BuiltInText(c.language, c.key);
        ASSERT_TRUE(text) << c.language << " / " << c.key;
        EXPECT_EQ(*text, c.text) << c.language << " / " << c.key;
    }
}

TEST(BuiltInText, NoTableForOtherLanguageNames) {
    for (const char* language : {"English", "", "Germa", "Germany", "German ", " German", "Chinese",
                                 "Chinese Simplified", "French", "Deutsch"}) {
        EXPECT_FALSE(BuiltInText(language, "DialogText4")) << '"' << language << '"';
    }
}

TEST(BuiltInText, KeysWithoutTranslationGiveNone) {
    for (const char* language : kLanguages) {
        for (const char* key : {"Aborted", "AbortedCaption", "Err1", "Err2", "Err3", "Err4", "Err5",
                                "ErrCaption", "", "DialogText", "DialogText7", "InUse "}) {
            EXPECT_FALSE(BuiltInText(language, key)) << language << " / " << key;
        }
        EXPECT_TRUE(BuiltInText(language, "InUse")) << language;
    }
}

// The compiled tables against the data extracted from the same source, so an
// escape written wrongly (quotation marks, no-break spaces, leading blanks)
// shows up as a difference.
TEST(BuiltInText, CompiledTablesMatchTheExtractedData) {
    std::ifstream fixture(BUILTIN_TEXTS_FIXTURE, std::ios::binary);
    ASSERT_TRUE(fixture) << BUILTIN_TEXTS_FIXTURE;
    std::set<std::tuple<std::string, std::string>> inFixture;
    std::string line;
    while (std::getline(fixture, line)) {
        std::size_t tab1 = line.find('\t');
        std::size_t tab2 = line.find('\t', tab1 + 1);
        ASSERT_NE(tab2, std::string::npos) << line;
        std::string language = line.substr(0, tab1);
        std::string key = line.substr(tab1 + 1, tab2 - tab1 - 1);
        std::u16string text = shared::Utf8ToUtf16(line.substr(tab2 + 1));
        inFixture.emplace(language, key);
        auto compiled = BuiltInText(language, key);
        ASSERT_TRUE(compiled) << language << " / " << key;
        EXPECT_EQ(*compiled, text) << language << " / " << key;
    }
    for (std::size_t i = 0; i < detail::kBuiltInEntryCount; ++i) {
        const auto& entry = detail::kBuiltInEntries[i];
        EXPECT_TRUE(inFixture.count({std::string(entry.language), std::string(entry.key)}))
            << entry.language << " / " << entry.key;
    }
}

}  // namespace
}  // namespace installer::texts
