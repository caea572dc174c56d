// LookupText on scripts stored as UTF-16 and as narrow text, read through the
// platform's wide profile reader.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "installer/script/install_script.h"
#include "tests/win/installer/script/script_file.h"

namespace installer::script {
namespace {

using script_tests::ScriptFile;

const std::wstring kLongText(2500, L't');

const std::wstring kTextSection =
    L"[Text]\n"
    L"Success=Установка завершена~Перезапустите MetaTrader\n"
    L"DialogText4=安装\n"
    L"SuccessCaption=\n"
    L"MustSelect=PLACEHOLDER\n"
    L"NotMT4=placeholder\n"
    L"Quoted=\"  Zitat  \"\n"
    L"Error=   Fehler   \n"
    L"InUse=" +
    kLongText +
    L"\n"
    L"Err3=~~\n";

struct LookupCase {
    const char* what;
    const char* language;
    const char* key;
    const wchar_t* englishDefault;
    std::wstring text;
};

const LookupCase kLookupCases[] = {
    {"script text, tilde breaks the line", "", "Success", L"Done",
     L"Установка завершена\rПерезапустите MetaTrader"},
    {"key names ignore case", "", "SUCCESS", L"Done",
     L"Установка завершена\rПерезапустите MetaTrader"},
    {"script text wins over the built-in one", "German", "DialogText4", L"Install", L"安装"},
    {"empty entry silences, even with a translation", "German", "SuccessCaption", L"Done", L""},
    {"placeholder in any case means missing", "German", "MustSelect", L"Select",
     L"Bitte wählen Sie eine oder mehrere MetaTrader Versionen"},
    {"placeholder, language without table", "English", "NotMT4", L"Not~there", L"Not\rthere"},
    {"missing key: built-in", "german", "NotMT4Caption", L"Not MetaTrader", L"Nicht MetaTrader"},
    {"missing key without translation: English", "German", "Aborted", L"Installation aborted",
     L"Installation aborted"},
    {"enclosing quotes dropped", "", "Quoted", L"x", L"  Zitat  "},
    {"blanks around dropped", "", "Error", L"x", L"Fehler"},
    {"cut to 1,998 characters", "", "InUse", L"x", kLongText.substr(0, 1998)},
    {"two tildes, two line breaks", "", "Err3", L"x", L"\r\r"},
};

void ExpectLookups(const std::string& path) {
    for (const LookupCase& c : kLookupCases) {
        EXPECT_EQ(LookupText(path, c.language, c.key, c.englishDefault), c.text) << c.what;
    }
}

TEST(LookupText, Utf16Script) {
    ScriptFile file = ScriptFile::Utf16(L"[Info]\nCaption=My Package\nInfoId=7\n" + kTextSection);
    ExpectLookups(file.path());
    // The other sections of a UTF-16 script are still read as narrow text.
    EXPECT_EQ(InstallScript(file.path()).Read(keys::Caption), "My Package");
    EXPECT_EQ(InstallScript(file.path()).Read(keys::InfoId), 7);
}

TEST(LookupText, NarrowScript) {
    ScriptFile file = ScriptFile::Narrow(
        "[Text]\n"
        "Success=All done~Restart MetaTrader\n"
        "SuccessCaption=\n"
        "DialogText4=Placeholder\n");
    struct Case {
        const char* language;
        const char* key;
        std::wstring text;
    } cases[] = {
        {"German", "Success", L"All done\rRestart MetaTrader"},
        {"German", "SuccessCaption", L""},
        {"German", "DialogText4", L"Installieren"},
        {"Turkish", "DialogText6", L"evirmek"},
        {"", "DialogText6", L"Invert"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookupText(file.path(), c.language, c.key, L"Invert"), c.text) << c.key;
    }
}

TEST(LookupText, ScriptWithoutTextSectionGivesBuiltInTexts) {
    ScriptFile file = ScriptFile::Narrow("[Info]\nCaption=x\n");
    EXPECT_EQ(LookupText(file.path(), "Japanese", "DialogText4", L"Install"), L"インストール");
    EXPECT_EQ(LookupText(file.path(), "Arabic", "ErrorCaption", L"Install failed"),
              L"فشل التثبيت\u00A0");
    EXPECT_EQ(LookupText(file.path(), "Klingon", "DialogText4", L"Install"), L"Install");
}

// The wide read must open the same file as the narrow ones, also in a folder
// whose name is not plain ASCII.
TEST(LookupText, ScriptInAFolderWithANonAsciiName) {
    const std::wstring folder = L"Pak\u00E9t \u00C4";
    if (shared::win::AnsiToWide(shared::win::WideToAnsi(folder)) != folder) {
        GTEST_SKIP() << "the system code page cannot hold the folder name";
    }
    ScriptFile file = ScriptFile::Utf16(L"[Info]\nCaption=Found\n[Text]\nSuccess=Gefunden\n",
                                        folder + L"\\install.ini");
    EXPECT_EQ(InstallScript(file.path()).Read(keys::Caption), "Found");
    EXPECT_EQ(LookupText(file.path(), "", "Success", L"Done"), L"Gefunden");
}

}  // namespace
}  // namespace installer::script
