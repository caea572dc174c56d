// One HTTP exchange through WinHTTP, the client the deliverables use, for
// tests that talk to local servers (the HTTP stub).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test_support {

struct HttpCallRequest {
    std::wstring method = L"GET";
    std::wstring host = L"127.0.0.1";
    WORD port = 80;
    std::wstring target = L"/";              // path and query
    std::vector<std::wstring> headers = {};  // L"Name: value"
    std::string body = {};                   // bytes
    DWORD timeoutMs = 10000;                 // each of connect, send and receive
};

struct HttpCallResponse {
    DWORD error = 0;  // a WinHTTP error code; 0 when an answer came
    DWORD status = 0;
    std::wstring headers;                                 // raw, one per line
    std::string body;                                     // bytes
    std::wstring Header(const std::wstring& name) const;  // first of that name, or empty
};

HttpCallResponse HttpCall(const HttpCallRequest& request);

}  // namespace test_support
