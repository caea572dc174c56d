// The members of this area as page script reaches them: by name through the
// page object's IDispatch, made by Halden.dll's class factory.
#include <gtest/gtest.h>

#include "tests/win/dll/exchange/page_calls.h"
#include "tests/win/dll/exchange/terminal_fixture.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using exchange_test::ScriptArgument;

class PageObjectMembers : public ::testing::Test {
  protected:
    script_tests::Apartment apartment_;
    test_support::HaldenLibrary halden_;
    exchange_test::PageObject page_{halden_};
    standin::Terminal terminal_{exchange_test::QuietTerminal()};
    exchange_test::ConfigFolder config_;
};

TEST_F(PageObjectMembers, SettingsCredentialsAndIniValues) {
    config_.Track(L"config\\trelm-exchtest_page.cookie");
    config_.Track(L"config\\trelmconnect.dat");
    page_.Call(L"StoreSetting", {L"exchtest_page", L"kept value"});
    EXPECT_EQ(page_.Text(L"ReadSetting", {L"exchtest_page"}), L"kept value");
    page_.Call(L"CleanUpPreferences", {L"exchtest_page", ScriptArgument::Number(0)});
    EXPECT_EQ(page_.Text(L"ReadSetting", {L"exchtest_page"}), L"");

    page_.Call(L"StoreCredentials", {L"someone:secret"});
    EXPECT_TRUE(config_.Exists(L"trelmconnect.dat"));
    page_.Call(L"ClearCredentials", {});
    EXPECT_FALSE(config_.Exists(L"trelmconnect.dat"));

    config_.Write(L"exchtest_page.ini", "[S]\r\nK=value\r\n");
    EXPECT_EQ(page_.Text(L"ReadIniSetting", {L"config\\exchtest_page.ini", L"S", L"K", L"d"}),
              L"value");
    EXPECT_EQ(
        page_.Text(L"ReadIniSetting", {L"config\\..\\config\\exchtest_page.ini", L"S", L"K", L"d"}),
        L"d");
}

}  // namespace
