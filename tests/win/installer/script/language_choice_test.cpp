// The language choice from MetaTrader 4's own setting or from the Windows
// user-interface language, in this build's Wine prefix.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "installer/script/install_script.h"
#include "installer/texts/installer_language.h"
#include "installer/texts/language_rules.h"
#include "tests/support/registry_override.h"
#include "tests/win/installer/script/script_file.h"

namespace installer::texts {
namespace {

using namespace std::string_literals;
using script_tests::ScriptFile;
using test_support::RegistryValueOverride;

class LanguageChoice : public ::testing::Test {
  protected:
    RegistryValueOverride setting_{
        HKEY_CURRENT_USER, L"SOFTWARE\\MetaQuotes Software\\MetaTrader 4\\Settings", L"Language"};
};

TEST_F(LanguageChoice, MetaTrader4PackageFollowsTheTerminalSetting) {
    ScriptFile mt4 = ScriptFile::Narrow("[Info]\nCaption=x\n");
    ScriptFile mt5AsTwo = ScriptFile::Narrow("[Info]\nMT5=2\n");
    struct Case {
        const char* what;
        std::function<void(RegistryValueOverride&)> set;
        std::string language;
        std::wstring dialogText4;  // what the user then sees on the Install button
    } cases[] = {
        {"never run: English", [](RegistryValueOverride& r) { r.Delete(); }, "", L"Install"},
        {"German", [](RegistryValueOverride& r) { r.SetString(L"German"); }, "German",
         L"Installieren"},
        {"name in other case", [](RegistryValueOverride& r) { r.SetString(L"german"); }, "german",
         L"Installieren"},
        {"Traditional Chinese",
         [](RegistryValueOverride& r) { r.SetString(L"Chinese (Traditional)"); },
         "Chinese (Traditional)", L"安裝"},
        {"English", [](RegistryValueOverride& r) { r.SetString(L"English"); }, "English",
         L"Install"},
        {"long value cut", [](RegistryValueOverride& r) { r.SetString(std::wstring(150, L'x')); },
         std::string(kLanguageSettingLimit, 'x'), L"Install"},
        {"binary value without terminator",
         [](RegistryValueOverride& r) { r.SetBytes(REG_BINARY, "Russian"); }, "Russian",
         L"Загрузить"},
        {"double word taken as text",
         [](RegistryValueOverride& r) { r.SetBytes(REG_DWORD, "\x07\0\0\0"s); }, "\x07",
         L"Install"},
    };
    for (const Case& c : cases) {
        c.set(setting_);
        for (const ScriptFile* script : {&mt4, &mt5AsTwo}) {
            std::string language = ChooseLanguage(script::InstallScript(script->path()));
            EXPECT_EQ(language, c.language) << c.what;
            EXPECT_EQ(script::InstallScript(script->path(), language)
                          .LookupText("DialogText4", L"Install"),
                      c.dialogText4)
                << c.what;
        }
    }
}

TEST_F(LanguageChoice, MetaTrader5PackageFollowsTheUserInterfaceLanguage) {
    setting_.SetString(L"Chinese (Traditional)");
    ScriptFile mt5 = ScriptFile::Narrow("[Info]\nMT5=1\n");
    std::string language = ChooseLanguage(script::InstallScript(mt5.path()));
    EXPECT_EQ(language, LanguageForUiLanguage(::GetUserDefaultUILanguage()));
    EXPECT_NE(language, "Chinese (Traditional)");
}

}  // namespace
}  // namespace installer::texts
