#include <gtest/gtest.h>

#include <string>

#include "dll/panels/panel_rules.h"

namespace {

using namespace halden::panels;

TEST(PanelFlags, LayoutAndWhatTheFlagsAskFor) {
    EXPECT_EQ(LayoutOf(0), PanelLayout::kTab);
    EXPECT_EQ(LayoutOf(kEmbedded), PanelLayout::kEmbedded);
    EXPECT_EQ(LayoutOf(kOverlay | kEmbedded), PanelLayout::kOverlay);
    EXPECT_TRUE(HidesChart(kNoClose | kTick300));
    EXPECT_FALSE(HidesChart(kEmbedded));
    EXPECT_FALSE(HidesChart(kOverlay));

    EXPECT_TRUE(WantsPageObject(0));
    EXPECT_FALSE(WantsPageObject(kNoPageObject));
    EXPECT_TRUE(WantsPageObject(kNoPageObject | kForcePageObject));

    EXPECT_TRUE(PostsRefresh(0));
    EXPECT_FALSE(PostsRefresh(kNoRefresh));
    EXPECT_FALSE(PostsRefresh(kEmbedded));

    EXPECT_EQ(TickRequestOf(kTick300 | kTick100), 1);
    EXPECT_EQ(TickRequestOf(kTick100), 2);
    EXPECT_EQ(TickRequestOf(0), 0);
    EXPECT_EQ(TickIntervalOf(1), 300);
    EXPECT_EQ(TickIntervalOf(2), 100);
    EXPECT_EQ(TickIntervalOf(3), 0);
}

TEST(AnchorRule, EachCornerInAClientOf600By400) {
    struct Case {
        int corner;
        PanelRect expected;
    } cases[] = {
        {0, {10, 20, 210, 120}},   {1, {390, 20, 590, 120}}, {2, {10, 280, 210, 380}},
        {3, {390, 280, 590, 380}}, {7, {10, 20, 210, 120}},  {-1, {10, 20, 210, 120}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnchorRect(600, 400, c.corner, 10, 20, 200, 100), c.expected) << c.corner;
    }
}

TEST(PanelCheckRules, TargetAndAnswers) {
    EXPECT_EQ(CheckTarget(77), "/CheckHalden.aspx?id=77");
    EXPECT_EQ(CheckTarget(-5), "/CheckHalden.aspx?id=-5");
    struct Case {
        const char* answer;
        int id;
        bool passes;
    } cases[] = {
        {"77", 77, true},       {"  77 ok", 77, true}, {"\r\n77", 77, true},
        {"78", 77, false},      {"", 0, true},         {"nothing", 0, true},
        {"nothing", 77, false}, {"+77", 77, true},     {"99999999999", 2147483647, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckAnswerPasses(c.answer, c.id), c.passes) << c.answer;
    }
}

TEST(PanelCheckRules, BackupServerOnlyWhileItsTimeLimitHolds) {
    const std::int32_t now = 1'800'000'000;
    EXPECT_EQ(PlanCheck({"http://backup/x.aspx?", now + 1}, now).backupServer,
              "http://backup/x.aspx?");
    EXPECT_TRUE(PlanCheck({"http://backup/x.aspx?", now}, now).skipRequest);
    const CheckPlan past = PlanCheck({"http://backup/x.aspx?", now - 1}, now);
    EXPECT_FALSE(past.skipRequest);
    EXPECT_TRUE(past.backupServer.empty());
    const CheckPlan noServer = PlanCheck({"", now + 100}, now);
    EXPECT_FALSE(noServer.skipRequest);
    EXPECT_EQ(PlanCheck({std::string(300, 'a'), now}, now).backupServer.size(), 199u);
}

TEST(PageBase, BuiltInBaseAndItsGuard) {
    EXPECT_EQ(BuiltInPageBase("panels.example.com"), "http://panels.example.com/Halden.aspx?");
    for (const char* host : {"panels.example.com", "127.0.0.1:8080", "a-b.c"}) {
        EXPECT_TRUE(IsIntactPageBase(BuiltInPageBase(host))) << host;
    }
    for (const char* host :
         {"", "evil.example/x?", "a@b", "a b", "a\r\nb", "h:99999x", "x/Halden.aspx?y"}) {
        EXPECT_FALSE(IsIntactPageBase(BuiltInPageBase(host))) << host;
    }
    EXPECT_FALSE(IsIntactPageBase("https://panels.example.com/Halden.aspx?"));
    EXPECT_FALSE(IsIntactPageBase("http://panels.example.com/Other.aspx?"));
}

TEST(PageAddress, PartsInOrderAndData1Unchanged) {
    PageAddressParts parts;
    parts.base = "http://h/Halden.aspx?";
    parts.panelId = 12;
    parts.data1 = "a&b c";
    parts.data2 = -3;
    parts.language = "German";
    EXPECT_EQ(PageAddress(parts), "http://h/Halden.aspx?id=12&data1=a&b c&data2=-3&lang=German");

    parts.flags = kWithCredentials;
    EXPECT_EQ(PageAddress(parts),
              "http://h/Halden.aspx?id=12&data1=a&b c&data2=-3&lang=German&cred=");
    parts.credentials = std::string("QUJD\x01rest", 9);
    EXPECT_EQ(PageAddress(parts),
              "http://h/Halden.aspx?id=12&data1=a&b c&data2=-3&lang=German&cred=QUJD");
    parts.credentials = std::string(200, 'Q');
    EXPECT_TRUE(PageAddress(parts).ends_with("&cred="));
}

TEST(PageAddress, LinkPanelTakesItsOwnAddress) {
    PageAddressParts parts;
    parts.base = "http://h/Halden.aspx?";
    parts.panelId = kLinkPanel;
    parts.language = "English";
    EXPECT_EQ(PageAddress(parts), "http://h/Halden.aspx?id=4856&data1=&data2=0&lang=English");
    parts.link = "http://partner.example/offer?x=1";
    EXPECT_EQ(PageAddress(parts), "http://partner.example/offer?x=1");
    parts.flags = kWithCredentials;
    parts.credentials = "Q1JE";
    EXPECT_EQ(PageAddress(parts), "http://partner.example/offer?x=1&cred=Q1JE");
    parts.panelId = 12;  // a link of a chart means nothing to other panels
    EXPECT_TRUE(PageAddress(parts).starts_with("http://h/Halden.aspx?id=12&"));
}

TEST(PageAddress, AtMost4999Characters) {
    PageAddressParts parts;
    parts.base = "http://h/Halden.aspx?";
    parts.data1 = std::string(6000, 'd');
    EXPECT_EQ(PageAddress(parts).size(), kMaxPageAddress);
}

}  // namespace
