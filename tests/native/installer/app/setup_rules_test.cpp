#include <gtest/gtest.h>

#include <string>

#include "installer/app/http_request.h"
#include "installer/app/package_query.h"
#include "installer/app/setup_rules.h"

namespace {

using namespace installer::app;

TEST(PackageQuery, AppendedWithQuestionMarkOrAmpersandValuesAsTheyAre) {
    const struct {
        const char* url;
        const char* expected;
    } cases[] = {
        {"http://h/x.aspx", "http://h/x.aspx?pid=7&cid=AB-1&did=d 1&x"},
        {"http://h/x.aspx?a=1", "http://h/x.aspx?a=1&pid=7&cid=AB-1&did=d 1&x"},
        {"/path?", "/path?&pid=7&cid=AB-1&did=d 1&x"},
        {"", "?pid=7&cid=AB-1&did=d 1&x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppendPackageQuery(c.url, 7, "AB-1", "d 1&x"), c.expected) << c.url;
    }
    EXPECT_EQ(AppendPackageQuery("/p", -3, "", ""), "/p?pid=-3&cid=&did=");
}

TEST(NotificationRequest, PathCarriesQueryAndUnescapedP1PortByScheme) {
    EXPECT_EQ(NotificationPath("/n.aspx", 5, "C", "D", ""), "/n.aspx?pid=5&cid=C&did=D");
    EXPECT_EQ(NotificationPath("/n.aspx?e=2", 5, "C", "D", "key one&2"),
              "/n.aspx?e=2&pid=5&cid=C&did=D&p1=key one&2");

    const HttpRequest plain = NotificationRequest({"h.example", "/ignored", false}, "/p?x");
    EXPECT_EQ(plain.verb, "GET");
    EXPECT_EQ(plain.host, "h.example");
    EXPECT_EQ(plain.path, "/p?x");
    EXPECT_EQ(plain.flags, 0);
    EXPECT_EQ(PortOf(plain), 80);
    EXPECT_FALSE(plain.body);

    const HttpRequest secure = NotificationRequest({"h.example", "/", true}, "/p");
    EXPECT_EQ(secure.flags, kHttpSecure);
    EXPECT_EQ(PortOf(secure), 443);
}

TEST(DownloadRequest, ToFileAndPortByScheme) {
    const HttpRequest plain =
        DownloadRequest({"d.example", "/mt4setup.exe?b=1", false}, "C:\\t\\f");
    EXPECT_EQ(plain.verb, "GET");
    EXPECT_EQ(plain.path, "/mt4setup.exe?b=1");
    EXPECT_EQ(plain.flags, kHttpToFile);
    EXPECT_EQ(plain.outputFile, "C:\\t\\f");
    EXPECT_EQ(PortOf(plain), 80);
    const HttpRequest secure = DownloadRequest({"d.example", "/s", true}, "f");
    EXPECT_EQ(secure.flags, kHttpToFile | kHttpSecure);
    EXPECT_EQ(PortOf(secure), 443);
}

TEST(LocationRequest, PostsTheKeyToTheStoreHostAndItsPort) {
    const struct {
        const char* setting;
        const char* host;
        int port;
    } cases[] = {
        {"store.example.com", "store.example.com", 80},
        {"127.0.0.1:8123", "127.0.0.1", 8123},
        {"h:65535", "h", 65535},
        {"h:1", "h", 1},
        // No port after all: the whole text is the host.
        {"h:0", "h:0", 80},
        {"h:65536", "h:65536", 80},
        {"h:", "h:", 80},
        {"h:8x", "h:8x", 80},
        {"h:123456", "h:123456", 80},
    };
    for (const auto& c : cases) {
        const HttpRequest request = LocationRequest(c.setting, "BrokerKey");
        EXPECT_EQ(request.host, c.host) << c.setting;
        EXPECT_EQ(PortOf(request), c.port) << c.setting;
        EXPECT_EQ(request.verb, "POST");
        EXPECT_EQ(request.path, "/appstore/GetMT4DownloadLocation.aspx");
        EXPECT_EQ(request.body, "BrokerKey");
        EXPECT_EQ(request.flags, 0);
        EXPECT_TRUE(request.headers.empty());
    }
}

TEST(HttpRequest, SucceedsOnlyWithBodyAnd2xx) {
    const struct {
        int result;
        int status;
        bool succeeded;
    } cases[] = {
        {kHttpReceived, 200, true},  {kHttpReceived, 299, true},  {kHttpReceived, 199, false},
        {kHttpReceived, 300, false}, {kHttpReceived, 404, false}, {kHttpNoBody, 200, false},
        {kHttpNoResponse, 0, false}, {kHttpIncomplete, 0, false},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.result = c.result;
        request.status = c.status;
        EXPECT_EQ(Succeeded(request), c.succeeded) << c.result << " " << c.status;
    }
}

TEST(LocationAnswer, WholeBodyOfASuccessWithinTheLimit) {
    auto answer = [](int status, std::optional<std::string> body) {
        HttpRequest request;
        request.result = kHttpReceived;
        request.status = status;
        request.response = std::move(body);
        return DownloadUrlFromAnswer(request);
    };
    EXPECT_EQ(answer(200, "http://d/x.exe\r\n"), "http://d/x.exe\r\n");
    EXPECT_EQ(answer(200, std::string(kMaxDownloadUrl, 'u')), std::string(kMaxDownloadUrl, 'u'));
    EXPECT_FALSE(answer(200, std::string(kMaxDownloadUrl + 1, 'u')));
    EXPECT_FALSE(answer(200, ""));
    EXPECT_FALSE(answer(200, std::nullopt));
    EXPECT_FALSE(answer(404, "http://d/x.exe"));
}

TEST(SetupLocation, AskSkipAndUrlRules) {
    EXPECT_TRUE(IsAskLocation("ask!"));
    EXPECT_TRUE(IsAskLocation("ASK!"));
    EXPECT_FALSE(IsAskLocation("ask"));
    EXPECT_FALSE(IsAskLocation(" ask!"));
    EXPECT_TRUE(IsSkipAnswer("SKIP!"));
    EXPECT_TRUE(IsSkipAnswer("Skip!"));
    EXPECT_FALSE(IsSkipAnswer("skip"));
    EXPECT_TRUE(IsDownloadUrl("https://d/x.exe"));
    EXPECT_TRUE(IsDownloadUrl("ftp://d"));
    EXPECT_FALSE(IsDownloadUrl("broker-key:x//"));
}

TEST(SetupFile, NameFromTickAndSeconds) {
    EXPECT_EQ(SetupFileName(0, 0), "mt4-0000000000000000.exe");
    EXPECT_EQ(SetupFileName(0x1a2b, 0xFFFFFFFFu), "mt4-00001A2BFFFFFFFF.exe");
}

TEST(SetupTrust, OnlyAnAcceptedSignatureRuns) {
    EXPECT_TRUE(MayRunSetupProgram(0));
    const long refusals[] = {static_cast<long>(0x800B0100),  // no signature
                             static_cast<long>(0x80096010),  // bad digest
                             static_cast<long>(0x800B010C),  // revoked
                             1, -1};
    for (long answer : refusals) EXPECT_FALSE(MayRunSetupProgram(answer)) << answer;
}

}  // namespace
