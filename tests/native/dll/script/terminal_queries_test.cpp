// The rules behind the page's terminal queries: chart list, tester files,
// the names a page may look for, and the redirect value against values
// worked out by hand from its rule.
#include <gtest/gtest.h>

#include <string>

#include "dll/exchange/scramble_keys.h"
#include "dll/exchange/stored_text.h"
#include "dll/script/terminal_queries.h"
#include "shared/base64.h"

namespace {

using namespace halden::script;

TEST(TerminalQueryRules, OsVersionNumber) {
    EXPECT_EQ(OsVersionNumber(6, 1), 6001);
    EXPECT_EQ(OsVersionNumber(10, 0), 10000);
    EXPECT_EQ(OsVersionNumber(5, 2), 5002);
}

TEST(TerminalQueryRules, ChartListStaysBelowItsLimit) {
    std::wstring list;
    EXPECT_TRUE(AppendChartTitle(list, L"EURUSD,H1"));
    EXPECT_TRUE(AppendChartTitle(list, L"GBPUSD,M5"));
    EXPECT_EQ(list, L"EURUSD,H1;GBPUSD,M5");

    // 999 characters in all fit, 1000 do not; a later, shorter title still goes in.
    std::wstring full(990, L'x');
    EXPECT_TRUE(AppendChartTitle(full, L"A,12345"));  // 990 + 7 = 997 before the ";"
    EXPECT_EQ(full.size(), 998u);
    EXPECT_FALSE(AppendChartTitle(full, L"B,H"));  // 998 + 3 = 1001
    EXPECT_FALSE(AppendChartTitle(full, L"B,"));   // 998 + 2 = 1000
    EXPECT_TRUE(AppendChartTitle(full, L","));     // 998 + 1 = 999
    EXPECT_EQ(full.size(), 1000u);

    EXPECT_TRUE(IsChartTitle(L"EURUSD,H1"));
    EXPECT_FALSE(IsChartTitle(L"Navigator"));
    EXPECT_FALSE(IsChartTitle(L""));
}

TEST(TerminalQueryRules, SavedTesterSettings) {
    const struct {
        const wchar_t* name;
        bool saved;
    } cases[] = {
        {L"MyExpert.ini", true},
        {L"x.INI", true},
        {L".ini", true},
        {L"lastparameters.ini", false},
        {L"LastParameters.INI", false},
        {L"lastparameters.ini.bak", false},
        {L"expert.ini2", false},
        {L"ini", false},
        {L"", false},
        {L"mylastparameters.ini", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSavedTesterSettings(c.name), c.saved)
            << std::string(c.name, c.name + wcslen(c.name));
    }
}

TEST(TerminalQueryRules, OnlyPlainNamesGoIntoAFilePattern) {
    const struct {
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {L"", true},
        {L"Broker-Live", true},
        {L"broker.srv", true},
        {L"with space", true},
        {L"*", false},
        {L"a?b", false},
        {L"..", false},
        {L"a..b", false},
        {L"..\\..\\Windows", false},
        {L"x\\y", false},
        {L"x/y", false},
        {L"C:", false},
        {L"name:stream", false},
        {L"a<b", false},
        {L"a>b", false},
        {L"a\"b", false},
        {L"a|b", false},
        {L"tab\there", false},
    };
    for (const auto& c : cases) {
        auto literal = LiteralNamePart(c.text);
        EXPECT_EQ(literal.has_value(), c.accepted) << std::string(c.text, c.text + wcslen(c.text));
        if (literal) {
            EXPECT_EQ(*literal, c.text);
        }
    }
    // Where a name is only searched for, wildcards are plain characters.
    EXPECT_TRUE(NameHolds(L"broker.srv", L""));
    EXPECT_TRUE(NameHolds(L"broker.srv", L"ker.s"));
    EXPECT_FALSE(NameHolds(L"broker.srv", L"*"));
    EXPECT_FALSE(NameHolds(L"broker.srv", L"b?oker"));
    EXPECT_TRUE(NameHolds(L"odd*name.ini", L"*"));
}

TEST(TerminalQueryRules, RedirectValuesWorkedOutByHand) {
    const struct {
        long long time;
        int account;
        const char* server;
        const char* demo;
        const char* plain;
        const char* value;
    } cases[] = {
        {1700000000, 12345678, "StandIn-Demo", "1", "1700000000|12345678|StandIn-Demo|1",
         "5J+Y0K6q+ZjNxPCy1tSCx729/c+ov4+E2djFvsvM0fK58A--"},
        {0xFFFFFFFFLL, 0, "", "", "-1|0||", "+IXOhrT8"},
        {0x100000000LL, -5, "Srv", "", "0|-5|Srv|", "5dXPgrDXxuH4"},
        {1, 2, "3", "4", "1|2|3|4", "5NTR1ajgtw--"},
    };
    for (const auto& c : cases) {
        std::string plain = RedirectPlainText(c.time, c.account, c.server, c.demo);
        EXPECT_EQ(plain, c.plain);
        std::string value = RedirectValue(plain);
        EXPECT_EQ(value, c.value) << c.plain;
        EXPECT_EQ(value.find('='), std::string::npos);
    }
    // Low 32 bits, signed.
    EXPECT_EQ(RedirectPlainText(0x80000005LL, 1, "", ""), "-2147483643|1||");
}

TEST(TerminalQueryRules, RedirectValueReadsBackAsThePlainText) {
    std::string plain = "1700000000|12345678|Broker Server ÿ|demo";
    std::string value = RedirectValue(plain);
    for (char& c : value) {
        if (c == '-') c = '=';
    }
    auto bytes = shared::Base64Decode(value);
    ASSERT_TRUE(bytes);
    std::string scrambled(bytes->begin(), bytes->end());
    EXPECT_EQ(halden::exchange::Unscramble(scrambled, halden::exchange::kCredentialsScrambleKey,
                                           halden::exchange::kScrambleInitialByte),
              plain);
}

TEST(TerminalQueryRules, RedirectAddressJoinsWithTheRightSeparator) {
    EXPECT_EQ(RedirectAddress(L"https://h/p", "v+/"), L"https://h/p?cred=v+/");
    EXPECT_EQ(RedirectAddress(L"https://h/p?a=1", "v"), L"https://h/p?a=1&cred=v");
    EXPECT_EQ(RedirectAddress(L"", "v"), L"?cred=v");
}

}  // namespace
