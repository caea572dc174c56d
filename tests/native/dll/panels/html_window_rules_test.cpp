#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dll/panels/html_window_rules.h"

namespace {

using halden::panels::CentredHtmlWindow;
using halden::panels::HtmlWindowStyle;
using halden::panels::TitleWithoutBrowserSuffix;

constexpr std::uint32_t kTemplateStyle = 0x90CF0848;

TEST(HtmlWindowStyle, FlagsTakeAwayBorderAndBoxes) {
    struct Case {
        std::uint32_t flags;
        std::uint32_t style;
    };
    const Case cases[] = {
        {0x0, kTemplateStyle},
        {0x4, 0x90CB0848},                          // no sizing border
        {0x8, 0x90CD0848},                          // no minimise box
        {0x10, 0x90CE0848},                         // no maximise box
        {0x1C, 0x90C80848},                         // all three
        {0x1 | 0x2 | 0x20 | 0x40, kTemplateStyle},  // other flags leave the style
        {0xFFFFFFE3, kTemplateStyle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(HtmlWindowStyle(kTemplateStyle, c.flags), c.style);
    }
    // Bits the style does not have stay absent.
    EXPECT_EQ(HtmlWindowStyle(0x90000000, 0x1C), 0x90000000u);
}

TEST(CentredHtmlWindow, MiddleOfTheScreenWhateverTheSize) {
    struct Case {
        int screenWidth, screenHeight, width, height;
        int left, top;
    };
    const Case cases[] = {
        {1024, 768, 400, 300, 312, 234},
        {1024, 768, 401, 301, 311, 233},  // halves toward zero
        {1024, 768, 1024, 768, 0, 0},
        {800, 600, 1000, 700, -100, -50},  // larger than the screen
        {800, 600, 0, 0, 400, 300},
        {800, 600, -200, -100, 500, 350},  // a page's nonsense stays arithmetic
        {800, 600, 2147483647, 2147483647, -1073741423, -1073741523},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto place = CentredHtmlWindow(c.screenWidth, c.screenHeight, c.width, c.height);
        EXPECT_EQ(place.left, c.left);
        EXPECT_EQ(place.top, c.top);
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.height, c.height);
    }
}

TEST(TitleWithoutBrowserSuffix, CutBeforeTheFirstDoubleDash) {
    struct Case {
        std::u16string_view title;
        std::optional<std::u16string> cut;
    };
    const Case cases[] = {
        {u"Offer -- Webpage Dialog", u"Offer "},
        {u"Offer--", u"Offer"},
        {u"-- only suffix", u""},
        {u"a -- b -- c", u"a "},
        {u"a---b", u"a"},
        {u"\u65e5\u672c -- x", u"\u65e5\u672c "},
        {u"single - dash", std::nullopt},
        {u"Offer", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title.begin(), c.title.end()));
        EXPECT_EQ(TitleWithoutBrowserSuffix(c.title), c.cut);
    }
}

}  // namespace
