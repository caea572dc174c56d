#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "dll/core/terminal_title_rules.h"
#include "dll/core/window_class_rules.h"

namespace {

struct AccountCase {
    std::u16string_view title;
    std::int32_t account;
};

TEST(AccountNumberFromTitle, NumberBeforeTheFirstColon) {
    const AccountCase cases[] = {
        {u"12345678: MetaQuotes-Demo - Demo Account - [EURUSD,H1]", 12345678},
        {u"123456:Server", 123456},
        {u"  42: padded", 42},
        {u"77x: digits end early", 77},
        {u"12: a: b: 34", 12},  // first colon only
        {u"Server: 12345", 0},  // text before the colon is no number
        {u"12345678 - no colon", 0},
        {u"", 0},
        {u":", 0},
        {u"99999999999: too large", 2147483647},  // saturates
        {u"-5: negative", -5},
        {u"-99999999999: too small", -2147483647 - 1},
    };
    for (const AccountCase& c : cases) {
        EXPECT_EQ(halden::AccountNumberFromTitle(c.title), c.account)
            << std::string(c.title.begin(), c.title.end());
    }
}

TEST(TitleMarksDemoAccount, NeedsDemoWithItsCaseAndABlank) {
    EXPECT_TRUE(halden::TitleMarksDemoAccount(u"123: Server - Demo Account"));
    EXPECT_TRUE(halden::TitleMarksDemoAccount(u"Demo "));
    EXPECT_FALSE(halden::TitleMarksDemoAccount(u"123: Broker-Demo"));  // no blank after it
    EXPECT_FALSE(halden::TitleMarksDemoAccount(u"123: demo account"));
    EXPECT_FALSE(halden::TitleMarksDemoAccount(u"123: Server - Real Account"));
}

struct ClassCase {
    std::u16string_view name;
    bool terminal, mdiClient, edit;
};

TEST(WindowClassRules, TerminalMdiClientAndEditClasses) {
    const ClassCase cases[] = {
        {u"MetaQuotes::MetaTrader::4.00", true, false, false},
        {u"Afx:MetaQuotes:400000", true, false, false},
        {u"metaquotes::MetaTrader", false, false, false},  // substring is case-sensitive
        {u"MetaQuote", false, false, false},
        {u"MDIClient", false, true, false},
        {u"mdiclient", false, true, false},
        {u"MDICLIENT", false, true, false},
        {u"MDIClient2", false, false, false},
        {u"Edit", false, false, true},
        {u"EDIT", false, false, true},
        {u"RichEdit20W", false, false, false},
        {u"", false, false, false},
    };
    for (const ClassCase& c : cases) {
        std::string label(c.name.begin(), c.name.end());
        EXPECT_EQ(halden::IsTerminalClassName(c.name), c.terminal) << label;
        EXPECT_EQ(halden::IsMdiClientClassName(c.name), c.mdiClient) << label;
        EXPECT_EQ(halden::IsEditClassName(c.name), c.edit) << label;
    }
}

TEST(WindowClassRules, CaseFoldingIsAsciiOnly) {
    // U+0130 (capital I with dot) and U+212A (Kelvin sign) lower to i and k
    // outside ASCII; the class names match by their ASCII letters only.
    EXPECT_TRUE(halden::IsEditClassName(u"eDiT"));
    EXPECT_FALSE(halden::IsEditClassName(u"ED\u0130T"));
    EXPECT_FALSE(halden::IsMdiClientClassName(u"MD\u0130Client"));
    EXPECT_FALSE(halden::IsEditClassName(u"Edi"));
}

}  // namespace
