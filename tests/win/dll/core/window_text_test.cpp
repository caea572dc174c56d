// Titles set in the MetaTrader 4 terminal: narrow text as given.
#include <gtest/gtest.h>

#include <windows.h>

#include "dll/core/win/window_text.h"
#include "tests/win/dll/core/subclass_fixture.h"

namespace {

using WindowTitleByMode = core_test::SubclassFixture;

TEST_F(WindowTitleByMode, NarrowTextAsGiven) {
    ASSERT_TRUE(halden::SetWindowTitleByMode(narrowWindow, "EURUSD,H1 \xE9"));
    char title[32] = {};
    ::GetWindowTextA(narrowWindow, title, 32);
    EXPECT_STREQ(title, "EURUSD,H1 \xE9");  // the ANSI byte, not decoded as UTF-8

    ASSERT_TRUE(halden::SetWindowTitleByMode(window, nullptr));
    EXPECT_EQ(Title(), L"");
}

}  // namespace
