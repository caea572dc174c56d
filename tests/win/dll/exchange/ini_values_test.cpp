// INI values below the terminal folder: ReadIniValue for MQL4 programs and
// ReadIniSettingForPage, which the page member ReadIniSetting answers with.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "dll/exchange/win/ini_values.h"
#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/exchange/terminal_fixture.h"

namespace {

using ReadIniValueFn = const char* __stdcall(const char*, const char*, const char*, const char*);

std::string Utf16File(const std::wstring& text) {
    std::string bytes = "\xff\xfe";
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    return bytes;
}

class IniValues : public ::testing::Test {
  protected:
    IniValues() {
        config_.Write(L"exchtest.ini", Utf16File(L"[Gr\u00fc\u00dfe]\r\n"
                                                 L"Stra\u00dfe=\u65e5\u672c \u00e9t\u00e9\r\n"
                                                 L"Plain=value\r\n"));
    }
    std::string Mql(const char* file, const char* section, const char* key, const char* def) {
        const char* result = read_(file, section, key, def);
        EXPECT_NE(result, nullptr);
        return result ? result : "";
    }
    std::wstring Page(const std::wstring& file, const std::wstring& section,
                      const std::wstring& key, const std::wstring& def) {
        return halden::exchange::ReadIniSettingForPage(file, section, key, def);
    }

    exchange_test::ConfigFolder config_;
    test_support::HaldenLibrary halden_;
    ReadIniValueFn* read_ = halden_.Export<ReadIniValueFn>("ReadIniValue");
};

TEST_F(IniValues, MqlProgramsReadUtf8FromFilesBelowTheTerminalFolder) {
    const std::string section = shared::win::WideToUtf8(L"Gr\u00fc\u00dfe");
    const std::string key = shared::win::WideToUtf8(L"Stra\u00dfe");
    const std::string def = shared::win::WideToUtf8(L"d\u00e9faut");
    const std::string absolute =
        shared::win::WideToUtf8(config_.Path(L"exchtest.ini"));  // appended, so no file
    struct Case {
        std::string file, section, key, expected;
    };
    const Case cases[] = {
        {"config\\exchtest.ini", section, key,
         shared::win::WideToUtf8(L"\u65e5\u672c \u00e9t\u00e9")},
        {"config\\exchtest.ini", section, "Plain", "value"},
        {"config\\exchtest.ini", section, "Missing", def},
        {"config\\exchtest.ini", "NoSection", "Plain", def},
        {"config\\nothere.ini", section, "Plain", def},
        {absolute, section, "Plain", def},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mql(c.file.c_str(), c.section.c_str(), c.key.c_str(), def.c_str()), c.expected)
            << c.file << " " << c.key;
    }
}

TEST_F(IniValues, EachCallHandsOutItsOwnBuffer) {
    const char* first = read_("config\\exchtest.ini", "NoSection", "Plain", "one");
    const char* second = read_("config\\exchtest.ini", "NoSection", "Plain", "two");
    EXPECT_NE(first, second);
    EXPECT_STREQ(first, "one");
    EXPECT_STREQ(second, "two");
}

TEST_F(IniValues, PagesReadOnlyBelowTheTerminalFolder) {
    std::wstring terminal = exchange_test::ConfigFolder::TerminalFolder();
    std::wstring binName = terminal.substr(0, terminal.size() - 1);
    binName = binName.substr(binName.rfind(L'\\') + 1);
    struct Case {
        std::wstring file;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"config\\exchtest.ini", L"value"},
        {L"config/exchtest.ini", L"value"},
        {L"..\\" + binName + L"\\config\\exchtest.ini", L"fallback"},  // the same file, via ".."
        {L"config\\..\\config\\exchtest.ini", L"fallback"},
        {L"\\" + terminal.substr(3) + L"config\\exchtest.ini", L"fallback"},
        {config_.Path(L"exchtest.ini"), L"fallback"},
        {L"config\\nothere.ini", L"fallback"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Page(c.file, L"Gr\u00fc\u00dfe", L"Plain", L"fallback"), c.expected)
            << shared::win::WideToUtf8(c.file);
    }
}

}  // namespace
