// The scripted HTTP stub (tools/httpstub/httpstub.py) for tests under Wine:
// started as a Linux process for the length of one test, on a free port of
// 127.0.0.1, so that the programs under test can be pointed at it instead of
// an outside web service.
//
//     test_support::HttpStub stub(R"({"routes": [{"path": "/check.aspx",
//                                     "response": {"body": "1"}}]})");
//     settings.host = stub.HostAndPort();        // L"127.0.0.1:<port>"
//     ... run the code under test ...
//     auto requests = stub.Requests();
//     EXPECT_EQ(requests.at(0).target, "/check.aspx?id=7");
//
// How it starts: Wine runs a Linux executable named by CreateProcess (here
// Z:\usr\bin\python3) by forking it off; no process handle or id comes back
// and the stub's parent is not the test. So the stub writes its port into a
// file of the test's temporary folder, closes every file it inherited (the
// test runner's pipes), and the test holds a "lifeline" connection open: when
// the test ends, however it ends, the connection closes and the stub stops.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/win/unique_socket.h"
#include "tests/support/temp_folder.h"

namespace test_support {

struct HttpStubRequest {
    int seq = 0;
    std::string method;
    std::string target;  // path and query, as sent
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;         // the bytes sent
    bool bodyIsText = false;  // the bytes are UTF-8
    // The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

class HttpStub {
  public:
    // Starts the stub with a script (see httpstub.py) and waits until it
    // serves; throws std::runtime_error with the stub's log if it does not
    // within 15 seconds.
    explicit HttpStub(const std::string& scriptJson = "{}");
    ~HttpStub();  // stops the stub and waits for it to let go of its files
    HttpStub(const HttpStub&) = delete;
    HttpStub& operator=(const HttpStub&) = delete;

    int port() const { return port_; }
    std::wstring HostAndPort() const;                  // L"127.0.0.1:<port>"
    std::wstring Url(std::wstring_view target) const;  // L"http://127.0.0.1:<port>" + target

    void SetScript(const std::string& scriptJson);  // throws when the stub refuses it
    std::vector<HttpStubRequest> Requests() const;  // every request so far, in order
    void ClearRequests();
    std::string Log() const;  // what the stub wrote to its stderr

  private:
    void WaitUntilServing();
    std::string Control(const wchar_t* method, const wchar_t* command,
                        const std::string& body = {}) const;

    TempFolder folder_;
    int port_ = 0;
    bool winsockStarted_ = false;
    shared::win::UniqueSocket lifeline_;
};

}  // namespace test_support
