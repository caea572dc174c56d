#include "shared/leading_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using shared::IntegerOverflow;
using shared::LeadingBlanks;

struct IntegerCase {
    std::string_view text;
    std::int32_t saturated, wrapped;
};

// Both overflow rules on the edges of the 32-bit range; the sanitizers
// catch any signed overflow on the way.
TEST(LeadingInteger, SaturatesOrWrapsBeyondThirtyTwoBits) {
    const IntegerCase cases[] = {
        {"2147483647", INT32_MAX, INT32_MAX},
        {"2147483648", INT32_MAX, INT32_MIN},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"-2147483649", INT32_MIN, INT32_MAX},
        {"4294967297", INT32_MAX, 1},
        {"99999999999999999999999", INT32_MAX, static_cast<std::int32_t>(4135583743u)},
        {"-99999999999999999999999", INT32_MIN, static_cast<std::int32_t>(0u - 4135583743u)},
        {"+12x", 12, 12},
        {"- 5", 0, 0},
        {"", 0, 0},
    };
    for (const IntegerCase& c : cases) {
        const std::string label(c.text);
        EXPECT_EQ(
            shared::LeadingInteger(c.text, IntegerOverflow::kSaturate, LeadingBlanks::kAnyCBlank),
            c.saturated)
            << label;
        EXPECT_EQ(shared::LeadingInteger(c.text, IntegerOverflow::kWrap, LeadingBlanks::kAnyCBlank),
                  c.wrapped)
            << label;
        const std::u16string wide(c.text.begin(), c.text.end());
        EXPECT_EQ(
            shared::LeadingInteger(wide, IntegerOverflow::kSaturate, LeadingBlanks::kAnyCBlank),
            c.saturated)
            << label;
    }
}

TEST(LeadingInteger, BlanksBeforeTheNumber) {
    const struct {
        std::string_view text;
        std::int32_t spacesAndTabs, anyCBlank;
    } cases[] = {
        {" \t7", 7, 7},
        {"\n7", 0, 7},
        {"\v\f\r7", 0, 7},
        {"\x08"
         "7",
         0, 0},  // backspace is no blank
        {"\x0E"
         "7",
         0, 0},
    };
    for (const auto& c : cases) {
        const std::string label(c.text);
        EXPECT_EQ(shared::LeadingInteger(c.text, IntegerOverflow::kSaturate,
                                         LeadingBlanks::kSpacesAndTabs),
                  c.spacesAndTabs)
            << label;
        EXPECT_EQ(
            shared::LeadingInteger(c.text, IntegerOverflow::kSaturate, LeadingBlanks::kAnyCBlank),
            c.anyCBlank)
            << label;
    }
}

}  // namespace
