#include "tests/support/json_value.h"

#include <gtest/gtest.h>

namespace test_support {
namespace {

TEST(JsonValueTest, ReadsTheRecordsTheStubWrites) {
    const auto value = ParseJson(R"( [ {"seq": 0, "method": "POST", "body": null,
        "headers": [["X-A", "1"], ["Host", "127.0.0.1:80"]], "ok": true, "n": -1.5e2} ] )");
    ASSERT_TRUE(value);
    const auto& record = value->AsArray().at(0);
    EXPECT_EQ(record["seq"].AsNumber(), 0);
    EXPECT_EQ(record["method"].AsString(), "POST");
    EXPECT_TRUE(record["body"].IsNull());
    EXPECT_EQ(record["headers"].AsArray().at(1).AsArray().at(1).AsString(), "127.0.0.1:80");
    EXPECT_TRUE(record["ok"].AsBool());
    EXPECT_EQ(record["n"].AsNumber(), -150);
    EXPECT_EQ(record.Find("missing"), nullptr);
    EXPECT_THROW(record["missing"], std::runtime_error);
    EXPECT_THROW(record["method"].AsNumber(), std::runtime_error);
}

TEST(JsonValueTest, StringEscapesBecomeUtf8) {
    struct Case {
        const char* json;
        std::string expected;
    };
    const Case cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},          {R"("\n\r\t\b\f")", "\n\r\t\b\f"},
        {R"("caf\u00e9")", "caf\xC3\xA9"},         {R"("\u20ac")", "\xE2\x82\xAC"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // surrogate pair
        {R"("\ud83dx")", "\xEF\xBF\xBDx"},          // lone high surrogate
        {R"("\ude00")", "\xEF\xBF\xBD"},            // lone low surrogate
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},         // raw UTF-8 passes through
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto value = ParseJson(c.json);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->AsString(), c.expected);
    }
}

TEST(JsonValueTest, MalformedTextGivesNoValue) {
    const char* cases[] = {
        "",        "   ",       "{",       "[1,]",     "[1 2]",    R"({"a" 1})", R"({a:1})",
        "tru",     "nul",       "01",      "1.",       "-",        "1e",         "\"abc",
        "\"\\x\"", "\"\\u12\"", "[1] [2]", "\"a\nb\"", "{\"a\":}", "[,]",        "+1",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseJson(text));
    }
}

TEST(JsonValueTest, DeepNestingIsRefusedInsteadOfExhaustingTheStack) {
    EXPECT_TRUE(ParseJson(std::string(60, '[') + std::string(60, ']')));
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(JsonValueTest, QuoteRoundTrips) {
    const std::string text = "say \"hi\"\\\n\t\x01 caf\xC3\xA9";
    const auto value = ParseJson(JsonQuote(text));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->AsString(), text);
}

}  // namespace
}  // namespace test_support
