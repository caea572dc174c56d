#include <gtest/gtest.h>

#include "shared/utf8.h"

namespace {

TEST(Utf8, RoundTripsEveryPlane) {
    const std::u16string samples[] = {u"",
                                      u"plain",
                                      u"\u00e9t\u00e9",
                                      u"\u0627\u0644\u00a0",
                                      u"\u4e2d\u6587",
                                      u"\U0001F600 smile"};
    for (const auto& text : samples)
        EXPECT_EQ(shared::Utf8ToUtf16(shared::Utf16ToUtf8(text)), text);
    EXPECT_EQ(shared::Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

TEST(Utf8, IllFormedInputBecomesReplacementCharacters) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"\x80", u"\uFFFD"},            // lone continuation byte
        {"a\xC3", u"a\uFFFD"},          // truncated at the end
        {"\xC3(", u"\uFFFD("},          // broken sequence resumes at the next byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},  // overlong form of '/'
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& [bytes, wide] : cases) EXPECT_EQ(shared::Utf8ToUtf16(bytes), wide);
}

TEST(Utf8, UnpairedSurrogatesEncodeAsReplacement) {
    EXPECT_EQ(shared::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(shared::Utf16ToUtf8(std::u16string{char16_t(0xDC00), u'a'}),
              "\xEF\xBF\xBD"
              "a");
}

}  // namespace
