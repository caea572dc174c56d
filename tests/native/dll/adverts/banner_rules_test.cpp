#include "dll/adverts/banner_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace halden::adverts;

TEST(BannerPlace, RightEndOnePixelFromTheEdge) {
    EXPECT_EQ(BannerButtonPlace(1240, 26, 90), (ButtonPlace{1149, 0, 90, 25}));
    EXPECT_EQ(BannerButtonPlace(800, 30, 100), (ButtonPlace{699, 0, 100, 29}));
}

TEST(BannerPicture, SmallBelowTwentySixPixels) {
    EXPECT_TRUE(UsesSmallPicture(21));
    EXPECT_TRUE(UsesSmallPicture(25));
    EXPECT_FALSE(UsesSmallPicture(26));
    EXPECT_FALSE(UsesSmallPicture(29));
}

TEST(BannerPicture, CentredWithIntegerDivision) {
    EXPECT_EQ(CentredPicture(90, 21, 60, 16), (PictureOrigin{15, 2}));
    EXPECT_EQ(CentredPicture(91, 29, 90, 24), (PictureOrigin{0, 2}));
    // A picture larger than the button starts left of and above it.
    EXPECT_EQ(CentredPicture(50, 20, 61, 31), (PictureOrigin{-5, -5}));
}

TEST(BannerClick, OpensThePanelServerPageOfTheBroker) {
    EXPECT_EQ(BannerClickAddress("panels.example.com", 12),
              "http://panels.example.com/Halden.aspx?id=12");
    EXPECT_EQ(BannerClickAddress("127.0.0.1:8080", -3), "http://127.0.0.1:8080/Halden.aspx?id=-3");
    // A host that holds the placeholder text is not filled in twice.
    EXPECT_EQ(BannerClickAddress("%i", 5), "http://%i/Halden.aspx?id=5");
}

}  // namespace
