#include "dll/navigator/terminal_info_rules.h"

#include <gtest/gtest.h>

namespace halden::navigator {
namespace {

TEST(TerminalInfoStyleTest, PlainOnlyWithoutAddressAndColour) {
    struct Case {
        const char* address;
        std::int32_t colour;
        LabelKind kind;
        int id;
    } cases[] = {
        {"", -1, LabelKind::Plain, 98542},
        {"", 0xff0000, LabelKind::Linked, 98452},
        {"", 0, LabelKind::Linked, 98452},
        {"https://example.test", -1, LabelKind::Linked, 98452},
        {"https://example.test", 0x00ff00, LabelKind::Linked, 98452},
    };
    for (const Case& c : cases) {
        LabelStyle style = ChooseLabelStyle(c.address, c.colour);
        EXPECT_EQ(style.kind, c.kind) << c.address << " " << c.colour;
        EXPECT_EQ(style.controlId, c.id) << c.address << " " << c.colour;
    }
}

TEST(TerminalInfoFontTest, EightPointsAtTheScreenResolution) {
    EXPECT_EQ(LabelFontHeight(96), -11);  // 10.67
    EXPECT_EQ(LabelFontHeight(72), -8);
    EXPECT_EQ(LabelFontHeight(120), -13);  // 13.33
    EXPECT_EQ(LabelFontHeight(144), -16);
    EXPECT_EQ(LabelFontHeight(63), -7);  // 7.0
    EXPECT_EQ(LabelFontHeight(0), 0);
}

TEST(TerminalInfoClickTest, AtMostOneOpenPerSecond) {
    EXPECT_TRUE(ClickOpensAddress(true, 1000, std::nullopt));
    EXPECT_FALSE(ClickOpensAddress(true, 1000, 1000));
    EXPECT_TRUE(ClickOpensAddress(true, 1001, 1000));
    // A clock set back opens nothing until it passes the last click again.
    EXPECT_FALSE(ClickOpensAddress(true, 999, 1000));
    EXPECT_FALSE(ClickOpensAddress(false, 1000, std::nullopt));
}

}  // namespace
}  // namespace halden::navigator
