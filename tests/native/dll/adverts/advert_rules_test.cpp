#include "dll/adverts/advert_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "dll/adverts/template_integrity.h"
#include "shared/path_hash.h"

namespace {

using namespace halden::adverts;

TEST(AdvertEndpoints, BrokerTypesAskTheirOwnServerOthersTheGeneralOne) {
    struct Case {
        int type;
        AdvertServer server;
        const char* address;
    };
    const Case cases[] = {
        {1, AdvertServer::kBroker1, "http://h:81/advert.aspx?sid=1&mac"},
        {2, AdvertServer::kBroker2, "http://h:81/advert.aspx?sid=2&mac"},
        {4, AdvertServer::kBroker4, "http://h:81/advert.aspx?sid=4&mac"},
        {13, AdvertServer::kBroker13, "http://h:81/advert.aspx?sid=13&mac"},
        {18, AdvertServer::kBroker18, "http://h:81/advert.aspx?sid=18&mac"},
        {3, AdvertServer::kGeneral, "http://h:81/adverts/private.aspx?aid=3&mac"},
        {0, AdvertServer::kGeneral, "http://h:81/adverts/private.aspx?aid=0&mac"},
        {-7, AdvertServer::kGeneral, "http://h:81/adverts/private.aspx?aid=-7&mac"},
    };
    for (const Case& c : cases) {
        const EndpointTemplate endpoint = EndpointTemplateFor(c.type);
        EXPECT_EQ(endpoint.server, c.server) << c.type;
        EXPECT_EQ(EndpointAddress("h:81", endpoint, c.type), c.address) << c.type;
    }
}

TEST(AdvertEndpoints, AnAlteredTemplateGivesNoAddress) {
    EndpointTemplate endpoint = EndpointTemplateFor(7);
    EXPECT_TRUE(PassesIntegrityCheck(endpoint.pathAndQuery, endpoint.digest));
    endpoint.pathAndQuery = "/adverts/private.aspx?aid=%i&mac&to=elsewhere";
    EXPECT_FALSE(PassesIntegrityCheck(endpoint.pathAndQuery, endpoint.digest));
    EXPECT_EQ(EndpointAddress("h", endpoint, 7), "");
    endpoint = EndpointTemplateFor(1);
    endpoint.digest ^= 1;
    EXPECT_EQ(EndpointAddress("h", endpoint, 1), "");
}

TEST(AdvertRequest, QueryEndsWithEmptyMacThenBothData) {
    EXPECT_EQ(RequestAddress("http://h/advert.aspx?sid=2&mac", "", 0),
              "http://h/advert.aspx?sid=2&mac=&data1=&data2=0");
    // data1 goes in as given: it is the program's own text.
    EXPECT_EQ(RequestAddress("http://h/a?aid=9&mac", "a b&c", -5),
              "http://h/a?aid=9&mac=&data1=a b&c&data2=-5");
    // An endpoint that failed its check stays without a host.
    EXPECT_EQ(RequestAddress("", "x", 1), "=&data1=x&data2=1");
}

TEST(AdvertRefresh, BelowTenMinutesBecomesTen) {
    EXPECT_EQ(RefreshMinutesFrom(5), 10);
    EXPECT_EQ(RefreshMinutesFrom(-3), 10);
    EXPECT_EQ(RefreshMinutesFrom(10), 10);
    EXPECT_EQ(RefreshMinutesFrom(45), 45);
}

TEST(AdvertSchedule, FailuresWaitTenMinutesFromTheirStartSuccessesTheRefresh) {
    EXPECT_TRUE(FetchDue(0, 0, false));
    EXPECT_FALSE(FetchDue(0, 0, true));
    EXPECT_FALSE(FetchDue(1599, 1600, false));
    EXPECT_TRUE(FetchDue(1600, 1600, false));
    EXPECT_EQ(NextFetchAfterFailure(1000), 1600);
    // Five minutes asked for: ten at the earliest.
    EXPECT_EQ(NextFetchAfterSuccess(1000, 5), 1600);
    EXPECT_EQ(NextFetchAfterSuccess(1000, 30), 2800);
    // Times near the end of 32-bit seconds go on in 64 bits.
    EXPECT_EQ(NextFetchAfterSuccess(0x7FFFFFF0LL, 60), 0x7FFFFFF0LL + 3600);
}

TEST(AdvertSchedule, RepaintAtMostEveryTenSeconds) {
    EXPECT_TRUE(RepaintDue(1000, 0));
    EXPECT_FALSE(RepaintDue(1010, 1000));
    EXPECT_TRUE(RepaintDue(1011, 1000));
}

TEST(AdvertCornerHeader, SetsCornerAndItsMargins) {
    struct Case {
        std::u16string value;
        int corner;
        Margins margins;
    };
    const Case cases[] = {
        {u"0", 0, {5, 15}},   {u"1", 1, {45, 10}},
        {u"2", 2, {5, 20}},   {u"3", 3, {45, 20}},
        {u"7", 7, {5, 15}},   {u" 2", 2, {5, 20}},
        {u"3x", 3, {45, 20}}, {u"abc", 0, {5, 15}},
        {u"-1", -1, {5, 15}}, {u"99999999999", 2147483647, {5, 15}},
    };
    for (const Case& c : cases) {
        auto placement = CornerFromHeader(c.value);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->corner, c.corner);
        EXPECT_EQ(placement->margins, c.margins);
    }
    EXPECT_FALSE(CornerFromHeader(u""));
}

TEST(AdvertPlacement, EachCornerFromItsEdges) {
    struct Case {
        int corner;
        ImageRect rect;
    };
    const Case cases[] = {
        {0, {45, 20, 165, 80}},    {1, {635, 20, 755, 80}}, {2, {45, 520, 165, 580}},
        {3, {635, 520, 755, 580}}, {9, {45, 20, 165, 80}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceImage(800, 600, 120, 60, {45, 20}, c.corner), c.rect) << c.corner;
    }
    // Margins from a program that make no sense do not overflow.
    const ImageRect far = PlaceImage(800, 600, 120, 60, {INT32_MAX, INT32_MIN}, 3);
    EXPECT_LE(far.left, far.right);
}

TEST(AdvertPlacement, EdgesCountAsInside) {
    const ImageRect rect{635, 520, 755, 580};
    EXPECT_TRUE(ImageContains(rect, 755, 580));
    EXPECT_TRUE(ImageContains(rect, 635, 520));
    EXPECT_FALSE(ImageContains(rect, 756, 580));
    EXPECT_FALSE(ImageContains(rect, 700, 581));
    EXPECT_FALSE(ImageContains(rect, 634, 550));
}

TEST(AdvertClickTarget, OnlyWebPagesInAnyCase) {
    EXPECT_TRUE(IsClickTarget("http://x"));
    EXPECT_TRUE(IsClickTarget("HTTPS://x"));
    EXPECT_TRUE(IsClickTarget("Http://x"));
    EXPECT_FALSE(IsClickTarget("file:///c:/windows/system32/calc.exe"));
    EXPECT_FALSE(IsClickTarget("calc.exe"));
    EXPECT_FALSE(IsClickTarget("javascript:alert(1)"));
    EXPECT_FALSE(IsClickTarget(" http://x"));
    EXPECT_FALSE(IsClickTarget(""));
}

TEST(AdvertisingDisabled, WhenLastScanHashIsTheFolderMarker) {
    const std::string exe = "C:\\Program Files\\Broker Terminal\\terminal.exe";
    const int marker = shared::InstallationMarker("C:\\Program Files\\Broker Terminal\\");
    EXPECT_TRUE(AdvertisingDisabled(exe, marker));
    EXPECT_FALSE(AdvertisingDisabled(exe, marker + 1));
    // Nothing read (0) is no marker.
    EXPECT_FALSE(AdvertisingDisabled(exe, 0));
    // The marker ignores letter case, as the installer writes it.
    EXPECT_TRUE(AdvertisingDisabled("c:\\program files\\broker terminal\\TERMINAL.EXE", marker));
    EXPECT_TRUE(AdvertisingDisabled("terminal.exe", 12345));
    EXPECT_EQ(ExecutableFolder("C:\\a\\b.exe"), "C:\\a\\");
    EXPECT_EQ(ExecutableFolder("b.exe"), "");
}

}  // namespace
