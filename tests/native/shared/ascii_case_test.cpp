#include "shared/ascii_case.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct FoldCase {
    std::u16string_view a, b;
    bool equal;
};

// Case folding is ASCII-only in every text type: letters of other alphabets,
// characters that lower to an ASCII letter under Unicode rules, and the
// neighbours of A-Z and a-z (which differ from them by the same bit) stay as
// they are.
TEST(AsciiCase, FoldsOnlyTheLettersAToZ) {
    const FoldCase cases[] = {
        {u"OldWndProc", u"OLDWNDPROC", true},
        {u"AZaz", u"azAZ", true},
        {u"\u00C4", u"\u00E4", false},  // A and a with diaeresis
        {u"\u0130", u"i", false},       // capital I with dot above
        {u"\u212A", u"k", false},       // Kelvin sign
        {u"@", u"`", false},            // before A and a
        {u"[", u"{", false},            // after Z and z
        {u"Edit", u"Edi", false},
        {u"", u"", true},
    };
    for (const FoldCase& c : cases) {
        std::string label(c.a.begin(), c.a.end());
        EXPECT_EQ(shared::EqualsIgnoringAsciiCase(c.a, c.b), c.equal) << label;
        std::wstring wideA(c.a.begin(), c.a.end()), wideB(c.b.begin(), c.b.end());
        EXPECT_EQ(shared::EqualsIgnoringAsciiCase(wideA, wideB), c.equal) << label;
    }
}

TEST(AsciiCase, NarrowTextKeepsItsMultiByteCharacters) {
    // UTF-8 and code-page bytes above 127 are negative as char: none is a letter.
    EXPECT_EQ(shared::AsciiLowered(std::string_view("\xC3\x84"
                                                    "Bc"
                                                    "\x8A\xDA")),
              "\xC3\x84"
              "bc\x8A\xDA");
    EXPECT_FALSE(shared::EqualsIgnoringAsciiCase("\xC3\x84", "\xC3\xA4"));
    EXPECT_TRUE(shared::EqualsIgnoringAsciiCase(std::string("System32"), "SYSTEM32"));
}

TEST(AsciiCase, PrefixNeedsTheWholePrefix) {
    EXPECT_TRUE(shared::StartsWithIgnoringAsciiCase(L"HTTPS://host", L"https://"));
    EXPECT_TRUE(shared::StartsWithIgnoringAsciiCase(L"user", L"user"));
    EXPECT_FALSE(shared::StartsWithIgnoringAsciiCase(L"use", L"user"));
    EXPECT_FALSE(shared::StartsWithIgnoringAsciiCase(L"\u0130user", L"user"));
}

}  // namespace
