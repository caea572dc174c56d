// The installer's HTTP client against the local stub: what it sends and
// every outcome it reports.
#include <gtest/gtest.h>

#include <string>

#include "installer/app/win/http_client.h"
#include "shared/win/text.h"
#include "tests/support/http_stub.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace installer::app;
using shared::win::WideToUtf8;

HttpRequest ToStub(const test_support::HttpStub& stub, std::string verb, std::string path) {
    HttpRequest request;
    request.verb = std::move(verb);
    request.host = "127.0.0.1";
    request.port = stub.port();
    request.path = std::move(path);
    return request;
}

constexpr char kRoutes[] = R"({"routes": [
    {"path": "/text", "response": {"body": "answer"}},
    {"path": "/zero", "response": {"body_base64": "YWIAY2Q="}},
    {"path": "/missing", "response": {"status": 404, "body": "not here"}},
    {"path": "/empty", "response": {"status": 200}},
    {"path": "/nocontent", "response": {"status": 204}},
    {"path": "/drop", "response": {"drop": true}},
    {"path": "/post", "method": "POST", "response": {"body": "posted"}}
]})";

TEST(HttpClient, OutcomesInMemory) {
    test_support::HttpStub stub(kRoutes);
    const struct {
        const char* path;
        int result;
        int status;
        std::optional<std::string> response;
    } cases[] = {
        {"/text", kHttpReceived, 200, "answer"},
        // Text up to the first zero byte.
        {"/zero", kHttpReceived, 200, "ab"},
        // A body arrives with any status; callers check the status.
        {"/missing", kHttpReceived, 404, "not here"},
        {"/empty", kHttpNoBody, 200, ""},
        {"/nocontent", kHttpNoBody, 204, ""},
        {"/drop", kHttpNoResponse, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        HttpRequest request = ToStub(stub, "GET", c.path);
        request.response = "left over";
        EXPECT_EQ(RunHttpRequest(request), c.result) << c.path;
        EXPECT_EQ(request.result, c.result) << c.path;
        EXPECT_EQ(request.status, c.status) << c.path;
        EXPECT_EQ(request.response, c.response) << c.path;
    }
}

TEST(HttpClient, SendsVerbBodyHeadersAndItsAgent) {
    test_support::HttpStub stub(kRoutes);
    HttpRequest post = ToStub(stub, "POST", "/post?q=1");
    post.body = "BrokerKey";
    post.headers = "X-Trelm: yes\r\n";
    EXPECT_EQ(RunHttpRequest(post), kHttpReceived);
    EXPECT_EQ(post.response, "posted");
    HttpRequest get = ToStub(stub, "GET", "/text");
    get.body = "";
    EXPECT_EQ(RunHttpRequest(get), kHttpReceived);

    const auto requests = stub.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/post?q=1");
    EXPECT_EQ(requests[0].body, "BrokerKey");
    EXPECT_EQ(requests[0].Header("X-Trelm"), "yes");
    EXPECT_EQ(requests[0].Header("User-Agent"), "olvex");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_FALSE(requests[1].Header("X-Trelm"));
}

TEST(HttpClient, BodyToFile) {
    test_support::HttpStub stub(kRoutes);
    test_support::TempFolder folder;
    HttpRequest request = ToStub(stub, "GET", "/zero");
    request.flags = kHttpToFile;
    request.outputFile = WideToUtf8(folder / L"out.bin");
    EXPECT_EQ(RunHttpRequest(request), kHttpReceived);
    EXPECT_EQ(request.status, 200);
    EXPECT_FALSE(request.response);
    EXPECT_EQ(folder.ReadFile(L"out.bin"), std::string("ab\0cd", 5));

    // Written also when the status is a failure.
    request.path = "/missing";
    EXPECT_EQ(RunHttpRequest(request), kHttpReceived);
    EXPECT_EQ(request.status, 404);
    EXPECT_EQ(folder.ReadFile(L"out.bin"), "not here");

    request.outputFile = WideToUtf8(folder / L"no such folder\\out.bin");
    EXPECT_EQ(RunHttpRequest(request), kHttpNoOutputFile);
    EXPECT_EQ(request.status, 404);
    EXPECT_FALSE(folder.Exists(L"no such folder"));
}

TEST(HttpClient, NothingSentWithoutVerbHostOrPath) {
    test_support::HttpStub stub(kRoutes);
    HttpRequest noVerb = ToStub(stub, "", "/text");
    HttpRequest noHost = ToStub(stub, "GET", "/text");
    noHost.host.clear();
    HttpRequest noPath = ToStub(stub, "GET", "");
    for (HttpRequest* request : {&noVerb, &noHost, &noPath}) {
        request->response = "left over";
        EXPECT_EQ(RunHttpRequest(*request), kHttpIncomplete);
        EXPECT_FALSE(request->response);
    }
    EXPECT_TRUE(stub.Requests().empty());
}

TEST(HttpClient, UnreachableHostsAreNotSent) {
    test_support::HttpStub stub(kRoutes);
    HttpRequest refused = ToStub(stub, "GET", "/text");
    {
        // A port that was just free and is closed again.
        test_support::HttpStub closed;
        refused.port = closed.port();
    }
    HttpRequest unknownHost = ToStub(stub, "GET", "/text");
    unknownHost.host = "no-such-host.invalid";
    // The stub speaks no TLS.
    HttpRequest secure = ToStub(stub, "GET", "/text");
    secure.flags = kHttpSecure;
    for (HttpRequest* request : {&refused, &unknownHost, &secure}) {
        EXPECT_EQ(RunHttpRequest(*request), kHttpNotSent) << request->host << request->port;
        EXPECT_EQ(request->status, 0);
        EXPECT_FALSE(request->response);
    }
}

TEST(HttpClient, SplitsUrls) {
    const struct {
        const char* url;
        bool splits;
        const char* host;
        const char* path;
        bool secure;
    } cases[] = {
        {"http://d.example/files/mt4setup.exe", true, "d.example", "/files/mt4setup.exe", false},
        {"https://d.example:8443/s.exe?b=1&c=2", true, "d.example", "/s.exe?b=1&c=2", true},
        {"HTTP://D.example", true, "D.example", "/", false},
        {"d.example/file.exe", false, "", "", false},
        {"", false, "", "", false},
    };
    for (const auto& c : cases) {
        const auto parts = SplitUrl(c.url);
        ASSERT_EQ(parts.has_value(), c.splits) << c.url;
        if (!parts) continue;
        EXPECT_EQ(parts->host, c.host) << c.url;
        EXPECT_EQ(parts->path, c.path) << c.url;
        EXPECT_EQ(parts->secure, c.secure) << c.url;
    }
    EXPECT_TRUE(SplitUrl("http://" + std::string(99, 'h') + "/p"));
    EXPECT_FALSE(SplitUrl("http://" + std::string(100, 'h') + "/p"));
    EXPECT_TRUE(SplitUrl("http://h/" + std::string(998, 'p')));
    EXPECT_FALSE(SplitUrl("http://h/" + std::string(999, 'p')));
}

}  // namespace
