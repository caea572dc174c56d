// WinHTTP under Wine against the HTTP stub started from the test.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <winhttp.h>

#include <chrono>

#include "shared/base64.h"
#include "tests/support/http_stub.h"
#include "tests/support/winhttp_call.h"

namespace {

using namespace std::chrono_literals;
using test_support::HttpCall;
using test_support::HttpCallRequest;
using test_support::HttpStub;

std::string AllBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes;
}

class HttpStubTest : public testing::Test {
  protected:
    HttpCallRequest To(const wchar_t* target, const wchar_t* method = L"GET") const {
        HttpCallRequest request;
        request.method = method;
        request.port = static_cast<WORD>(stub_.port());
        request.target = target;
        return request;
    }

    HttpStub stub_{R"({"routes": [
        {"path": "/page.aspx?id=7",
         "response": {"status": 201, "body": "seven", "headers": {"X-Answer": "yes"}}},
        {"path": "/submit", "method": "POST", "response": {"body": "taken"}},
        {"path": "/binary", "response": {"body_base64": ")" +
                   shared::Base64Encode(AllBytes()) + R"(",
             "headers": {"Content-Type": "application/octet-stream"}}},
        {"path": "/slow", "response": {"body": "late", "delay_ms": 400}},
        {"path": "/drop", "response": {"drop": true}},
        {"path": "/status/", "prefix": true, "responses": [
            {"status": 400}, {"status": 403}, {"status": 500}, {"status": 503}]}
    ]})"};
};

TEST_F(HttpStubTest, GetWithQueryIsAnsweredAndRecorded) {
    const auto response = HttpCall(To(L"/page.aspx?id=7"));
    ASSERT_EQ(response.error, 0u);
    EXPECT_EQ(response.status, 201u);
    EXPECT_EQ(response.body, "seven");
    EXPECT_EQ(response.Header(L"x-answer"), L"yes");

    const auto requests = stub_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/page.aspx?id=7");
    EXPECT_EQ(requests[0].path, "/page.aspx");
    EXPECT_EQ(requests[0].query, "id=7");
    EXPECT_EQ(requests[0].Header("user-agent"), "trader-tests");
    EXPECT_EQ(requests[0].Header("Host"), "127.0.0.1:" + std::to_string(stub_.port()));
}

TEST_F(HttpStubTest, PostBodyAndCustomHeaderArriveIntact) {
    auto request = To(L"/submit", L"POST");
    request.headers = {L"X-Custom: forty two", L"Content-Type: application/octet-stream"};
    request.body = AllBytes();
    const auto response = HttpCall(request);
    ASSERT_EQ(response.error, 0u);
    EXPECT_EQ(response.body, "taken");

    auto text = To(L"/submit", L"POST");
    text.body = "name=caf\xC3\xA9";
    HttpCall(text);

    const auto requests = stub_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, AllBytes());
    EXPECT_FALSE(requests[0].bodyIsText);
    EXPECT_EQ(requests[0].Header("X-CUSTOM"), "forty two");
    EXPECT_EQ(requests[0].Header("Content-Length"), "256");
    EXPECT_EQ(requests[1].body, "name=caf\xC3\xA9");
    EXPECT_TRUE(requests[1].bodyIsText);
    EXPECT_EQ(requests[1].seq, 1);
}

TEST_F(HttpStubTest, StatusCodesComeThrough) {
    // The prefix route answers its sequence in turn; an unknown path is 404.
    for (DWORD expected : {400u, 403u, 500u, 503u, 503u}) {
        const auto response = HttpCall(To(L"/status/x"));
        ASSERT_EQ(response.error, 0u);
        EXPECT_EQ(response.status, expected);
    }
    EXPECT_EQ(HttpCall(To(L"/unknown")).status, 404u);
}

TEST_F(HttpStubTest, BinaryBodyIsReceivedByteForByte) {
    const auto response = HttpCall(To(L"/binary"));
    ASSERT_EQ(response.error, 0u);
    EXPECT_EQ(response.body, AllBytes());
    EXPECT_EQ(response.Header(L"Content-Type"), L"application/octet-stream");
}

TEST_F(HttpStubTest, DelayHoldsTheAnswerAndShortClientTimeoutsExpire) {
    const auto start = std::chrono::steady_clock::now();
    const auto response = HttpCall(To(L"/slow"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms);
    EXPECT_EQ(response.body, "late");

    auto impatient = To(L"/slow");
    impatient.timeoutMs = 100;
    // Windows reports ERROR_WINHTTP_TIMEOUT; Wine 8 passes on the socket's
    // WSAETIMEDOUT.
    const DWORD error = HttpCall(impatient).error;
    EXPECT_TRUE(error == ERROR_WINHTTP_TIMEOUT || error == WSAETIMEDOUT) << error;
}

TEST_F(HttpStubTest, DroppedConnectionIsAClientError) {
    const auto response = HttpCall(To(L"/drop"));
    EXPECT_NE(response.error, 0u);
    EXPECT_EQ(response.status, 0u);
}

TEST_F(HttpStubTest, ScriptChangesAtRunTimeAndBadScriptsAreRefused) {
    stub_.SetScript(R"({"routes": [{"path": "/new", "response": {"body": "new"}}]})");
    EXPECT_EQ(HttpCall(To(L"/new")).body, "new");
    EXPECT_EQ(HttpCall(To(L"/binary")).status, 404u);
    EXPECT_THROW(stub_.SetScript("{"), std::runtime_error);
    EXPECT_EQ(HttpCall(To(L"/new")).body, "new");
    stub_.ClearRequests();
    EXPECT_TRUE(stub_.Requests().empty());
}

TEST(HttpStubLifetimeTest, StubStopsWithItsOwner) {
    WORD port = 0;
    {
        HttpStub stub;
        port = static_cast<WORD>(stub.port());
        EXPECT_EQ(stub.Url(L"/a?b=c"), L"http://127.0.0.1:" + std::to_wstring(port) + L"/a?b=c");
        HttpCallRequest ping;
        ping.port = port;
        ping.target = L"/__stub/ping";
        EXPECT_EQ(HttpCall(ping).body, "ok");
    }
    HttpCallRequest late;
    late.port = port;
    late.timeoutMs = 2000;
    EXPECT_EQ(HttpCall(late).error, static_cast<DWORD>(ERROR_WINHTTP_CANNOT_CONNECT));
}

}  // namespace
