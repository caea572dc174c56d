// GetMetatraderLanguage once a MetaTrader 5 program has switched the mode on
// (for the rest of the process, hence a program of its own): the language
// comes from the data folder's terminal.ini, not from the registry.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"
#include "tests/win/dll/exchange/terminal_fixture.h"

namespace {

using GetMetatraderLanguageFn = const char* __stdcall(int);
using GPropSetFn = int __stdcall(const wchar_t*, const wchar_t*);
using SetMetaTrader5Fn = void __stdcall();

class MetaTrader5Language : public ::testing::Test {
  protected:
    MetaTrader5Language() {
        halden_.Export<SetMetaTrader5Fn>("SetMetaTrader5")();
        registry_.SetString(L"Japanese");
        auto folder = shared::win::DataFolder();
        if (!folder) throw std::runtime_error("no data folder");
        configFolder_ = *folder + L"config\\";
        iniPath_ = configFolder_ + L"terminal.ini";
        ::SHCreateDirectoryExW(nullptr, configFolder_.c_str(), nullptr);
    }
    ~MetaTrader5Language() override { ::DeleteFileW(iniPath_.c_str()); }

    void WriteTerminalIni(const std::wstring& text) {
        std::string bytes = "\xff\xfe";
        bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
        exchange_test::WriteWholeFile(iniPath_, bytes);
    }
    std::string Language(int window) {
        const char* text = language_(window);
        EXPECT_NE(text, nullptr);
        return text ? text : "";
    }

    test_support::HaldenLibrary halden_;
    GetMetatraderLanguageFn* language_ =
        halden_.Export<GetMetatraderLanguageFn>("GetMetatraderLanguage");
    test_support::RegistryValueOverride registry_{
        HKEY_CURRENT_USER, L"SOFTWARE\\MetaQuotes Software\\MetaTrader 5\\Settings", L"Language"};
    std::wstring configFolder_;
    std::wstring iniPath_;
};

TEST_F(MetaTrader5Language, ReadsTheDataFolderSettingsAsUtf8) {
    WriteTerminalIni(L"[Common]\r\nLanguage=Wrong\r\n[Settings]\r\nLanguage=T\u00fcrk\u00e7e\r\n");
    exchange_test::TopLevelWindow mt5(exchange_test::kMetaTrader5Class, L"MT5");
    EXPECT_EQ(Language(0), shared::win::WideToUtf8(L"T\u00fcrk\u00e7e"));
    EXPECT_EQ(Language(int(reinterpret_cast<INT_PTR>(mt5.get()))),
              shared::win::WideToUtf8(L"T\u00fcrk\u00e7e"));
}

TEST_F(MetaTrader5Language, NoSettingsFileGivesAnEmptyTextNotTheRegistry) {
    ::DeleteFileW(iniPath_.c_str());
    EXPECT_EQ(Language(0), "");
}

TEST_F(MetaTrader5Language, GlobalOverrideStillWins) {
    WriteTerminalIni(L"[Settings]\r\nLanguage=English\r\n");
    exchange_test::TerminalMainWindow main;
    auto set = halden_.Export<GPropSetFn>("GPropSet");
    ASSERT_EQ(set(L"GlobalSetting_Language", L"Espa\u00f1ol"), 1);
    EXPECT_EQ(Language(0), shared::win::WideToUtf8(L"Espa\u00f1ol"));
    ASSERT_EQ(set(L"GlobalSetting_Language", L""), 1);
    EXPECT_EQ(Language(0), "English");
}

}  // namespace
