// The same operations once the MetaTrader 5 terminal has switched the mode on
// (wide calls, its own control ids). The mode never goes off again, so these
// cases run in a process of their own.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "dll/core/terminal_mode.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_subclass.h"
#include "dll/core/win/window_text.h"
#include "tests/support/halden_library.h"
#include "tests/support/registry_override.h"
#include "tests/win/dll/core/message_recorder.h"
#include "tests/win/dll/core/subclass_fixture.h"
#include "tests/win/dll/core/terminal_window_tree.h"

namespace {

class MetaTrader5Mode : public core_test::SubclassFixture {
  protected:
    void SetUp() override {
        halden::SwitchToMetaTrader5Mode();
        SubclassFixture::SetUp();
    }
};

TEST_F(MetaTrader5Mode, WideSetterAndForwarder) {
    struct Case {
        HWND window;
        const char* kind;
        bool unicodeBefore;
    };
    for (const Case& c :
         {Case{window, "wide class", true}, Case{narrowWindow, "narrow class", false}}) {
        ASSERT_EQ(::IsWindowUnicode(c.window) != FALSE, c.unicodeBefore) << c.kind;
        ASSERT_TRUE(halden::SubclassWindow(c.window, core_test::RecordingProcedure)) << c.kind;
        EXPECT_TRUE(::IsWindowUnicode(c.window)) << c.kind;

        // Text outside any ANSI code page survives the wide path.
        ::SendMessageW(c.window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\u20AC\u4E2D"));
        wchar_t title[8] = {};
        ::GetWindowTextW(c.window, title, 8);
        if (c.unicodeBefore) {
            EXPECT_STREQ(title, L"\u20AC\u4E2D") << c.kind;
        }

        EXPECT_TRUE(halden::RemoveSubclass(c.window)) << c.kind;
        EXPECT_EQ(::IsWindowUnicode(c.window) != FALSE, c.unicodeBefore) << c.kind;
    }
}

TEST_F(MetaTrader5Mode, MarketWatchHasItsOwnId) {
    core_test::TerminalTreeOptions options;
    options.mainClass = L"MetaQuotes::MetaTrader::5.00";
    options.marketWatchId = 32843;
    core_test::TerminalOnWindowThread terminal(options);
    EXPECT_EQ(halden::MarketWatchWindow(), terminal->marketWatch);
    EXPECT_EQ(halden::MarketWatchList(), terminal->marketWatchList);

    options.marketWatchFloats = true;
    core_test::TerminalOnWindowThread floating(options);
    halden::OverrideMainWindow(floating->main);
    EXPECT_EQ(halden::MarketWatchWindow(), floating->marketWatch);
    halden::OverrideMainWindow(nullptr);
}

TEST_F(MetaTrader5Mode, TitlesAreWideFromUtf8) {
    ASSERT_TRUE(halden::SetWindowTitleByMode(window, "EURUSD \xE2\x82\xAC"));
    EXPECT_EQ(Title(), L"EURUSD \u20AC");
}

// Seen from outside the library: the interface language comes from the
// MetaTrader 4 registry key only while the mode is off.
TEST(MetaTrader5ModeExport, SwitchesOnAndStaysOn) {
    test_support::RegistryValueOverride metaTrader4Language{
        HKEY_CURRENT_USER, L"SOFTWARE\\MetaQuotes Software\\MetaTrader 4\\Settings", L"Language"};
    metaTrader4Language.SetString(L"German");
    test_support::HaldenLibrary halden;
    auto* setMetaTrader5 = halden.Export<void __stdcall()>("SetMetaTrader5");
    auto* language = halden.Export<const char* __stdcall(int)>("GetMetatraderLanguage");
    ASSERT_STREQ(language(0), "German");

    setMetaTrader5();
    const std::string switchedOn = language(0);
    EXPECT_NE(switchedOn, "German");
    setMetaTrader5();  // a second call changes nothing
    EXPECT_EQ(language(0), switchedOn);
    // Nothing switches it off: the terminal's own key still answers nothing.
    metaTrader4Language.SetString(L"French");
    EXPECT_EQ(language(0), switchedOn);
}

}  // namespace
