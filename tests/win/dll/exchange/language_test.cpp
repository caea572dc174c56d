// GetMetatraderLanguage in MetaTrader 4 mode: the global override, else the
// registry key of the terminal kind that the window's root class names.
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <string>

#include "dll/core/export_results.h"
#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/support/registry_override.h"
#include "tests/win/dll/exchange/terminal_fixture.h"

namespace {

using GetMetatraderLanguageFn = const char* __stdcall(int);
using GPropSetFn = int __stdcall(const wchar_t*, const wchar_t*);

constexpr wchar_t kMetaTrader4Key[] = L"SOFTWARE\\MetaQuotes Software\\MetaTrader 4\\Settings";
constexpr wchar_t kMetaTrader5Key[] = L"SOFTWARE\\MetaQuotes Software\\MetaTrader 5\\Settings";

int AsInt(HWND window) {
    return int(reinterpret_cast<INT_PTR>(window));
}

class TerminalLanguage : public ::testing::Test {
  protected:
    TerminalLanguage() {
        mt4_.SetString(L"German");
        mt5_.SetString(L"Japanese");
    }
    std::string Language(int window) {
        const char* text = language_(window);
        EXPECT_NE(text, nullptr);
        return text ? text : "";
    }

    test_support::HaldenLibrary halden_;
    GetMetatraderLanguageFn* language_ =
        halden_.Export<GetMetatraderLanguageFn>("GetMetatraderLanguage");
    GPropSetFn* set_ = halden_.Export<GPropSetFn>("GPropSet");
    test_support::RegistryValueOverride mt4_{HKEY_CURRENT_USER, kMetaTrader4Key, L"Language"};
    test_support::RegistryValueOverride mt5_{HKEY_CURRENT_USER, kMetaTrader5Key, L"Language"};
};

TEST_F(TerminalLanguage, RootWindowClassChoosesTheRegistryKey) {
    exchange_test::TopLevelWindow mt4(exchange_test::kMetaTrader4Class, L"MT4");
    exchange_test::TopLevelWindow mt5(exchange_test::kMetaTrader5Class, L"MT5");
    HWND child = ::CreateWindowExW(0, L"STATIC", L"chart", WS_CHILD, 0, 0, 10, 10, mt5.get(),
                                   nullptr, nullptr, nullptr);
    struct Case {
        const char* what;
        int window;
        const char* expected;
    };
    const Case cases[] = {
        {"no window", 0, "German"},
        {"not a window", 0x7ffffff0, "German"},
        {"MetaTrader 4 main window", AsInt(mt4.get()), "German"},
        {"MetaTrader 5 main window", AsInt(mt5.get()), "Japanese"},
        {"child of a MetaTrader 5 window", AsInt(child), "Japanese"},
    };
    for (const Case& c : cases) EXPECT_EQ(Language(c.window), c.expected) << c.what;
}

TEST_F(TerminalLanguage, RegistryTextComesBackInTheCodePageNotAsUtf8) {
    if (::GetACP() != 1252) GTEST_SKIP() << "expects the Western code page";
    mt4_.SetString(L"Fran\u00e7ais");
    EXPECT_EQ(Language(0),
              "Fran\xe7"
              "ais");
}

TEST_F(TerminalLanguage, MissingOrOverlongValueGivesAnEmptyText) {
    mt4_.Delete();
    EXPECT_EQ(Language(0), "");
    mt4_.SetString(std::wstring(150, L'x'));
    EXPECT_EQ(Language(0), "");
}

TEST_F(TerminalLanguage, NonEmptyGlobalOverrideWinsAsUtf8) {
    exchange_test::TerminalMainWindow main;
    ASSERT_EQ(set_(L"GlobalSetting_Language", L"Fran\u00e7ais"), 1);
    exchange_test::TopLevelWindow mt5(exchange_test::kMetaTrader5Class, L"");
    EXPECT_EQ(Language(0), shared::win::WideToUtf8(L"Fran\u00e7ais"));
    EXPECT_EQ(Language(AsInt(mt5.get())), shared::win::WideToUtf8(L"Fran\u00e7ais"));
    ASSERT_EQ(set_(L"globalsetting_language", L""), 1);  // empty: no override
    EXPECT_EQ(Language(0), "German");
}

// Every result reads right when it comes back, and the thread's most recent
// results stay intact however long the program has been calling.
TEST_F(TerminalLanguage, ResultsStayValidWhileAProgramCallsEveryTick) {
    std::deque<const char*> recent;
    for (int i = 0; i < 2000; ++i) {
        const char* text = language_(0);
        ASSERT_NE(text, nullptr) << i;
        ASSERT_STREQ(text, "German") << i;
        recent.push_back(text);
        if (recent.size() > halden::kKeptResultsPerThread) recent.pop_front();
    }
    for (const char* text : recent) EXPECT_STREQ(text, "German");
}

}  // namespace
