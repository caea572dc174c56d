#include "tests/support/winhttp_call.h"

#include <winhttp.h>

#include "shared/win/unique_winhttp.h"

namespace test_support {

std::wstring HttpCallResponse::Header(const std::wstring& name) const {
    const std::wstring wanted = name + L":";
    for (std::size_t start = 0; start < headers.size();) {
        std::size_t end = headers.find(L"\r\n", start);
        if (end == std::wstring::npos) end = headers.size();
        const std::wstring line = headers.substr(start, end - start);
        if (line.size() >= wanted.size() &&
            ::CompareStringOrdinal(line.c_str(), static_cast<int>(wanted.size()), wanted.c_str(),
                                   static_cast<int>(wanted.size()), TRUE) == CSTR_EQUAL) {
            const std::size_t value = line.find_first_not_of(L' ', wanted.size());
            return value == std::wstring::npos ? std::wstring() : line.substr(value);
        }
        start = end + 2;
    }
    return {};
}

HttpCallResponse HttpCall(const HttpCallRequest& request) {
    HttpCallResponse response;
    auto failed = [&response] {
        response.error = ::GetLastError();
        return response;
    };
    shared::win::UniqueWinHttp session(::WinHttpOpen(L"trader-tests", WINHTTP_ACCESS_TYPE_NO_PROXY,
                                                     WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS,
                                                     0));
    if (!session) return failed();
    const int timeout = static_cast<int>(request.timeoutMs);
    ::WinHttpSetTimeouts(session.get(), timeout, timeout, timeout, timeout);
    shared::win::UniqueWinHttp connection(
        ::WinHttpConnect(session.get(), request.host.c_str(), request.port, 0));
    if (!connection) return failed();
    shared::win::UniqueWinHttp exchange(
        ::WinHttpOpenRequest(connection.get(), request.method.c_str(), request.target.c_str(),
                             nullptr, WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, 0));
    if (!exchange) return failed();
    // Wine waits for the response headers under a time-out of its own, which
    // WinHttpSetTimeouts does not change.
    DWORD responseTimeout = request.timeoutMs;
    ::WinHttpSetOption(exchange.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseTimeout,
                       sizeof responseTimeout);
    std::wstring headers;
    for (const auto& header : request.headers) headers += header + L"\r\n";
    const auto bodySize = static_cast<DWORD>(request.body.size());
    if (!::WinHttpSendRequest(exchange.get(),
                              headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                              headers.empty() ? 0 : static_cast<DWORD>(-1L),
                              const_cast<char*>(request.body.data()), bodySize, bodySize, 0) ||
        !::WinHttpReceiveResponse(exchange.get(), nullptr)) {
        return failed();
    }
    DWORD size = sizeof response.status;
    ::WinHttpQueryHeaders(exchange.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                          WINHTTP_HEADER_NAME_BY_INDEX, &response.status, &size,
                          WINHTTP_NO_HEADER_INDEX);
    size = 0;
    ::WinHttpQueryHeaders(exchange.get(), WINHTTP_QUERY_RAW_HEADERS_CRLF,
                          WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &size, WINHTTP_NO_HEADER_INDEX);
    if (size) {
        response.headers.resize(size / sizeof(wchar_t));
        ::WinHttpQueryHeaders(exchange.get(), WINHTTP_QUERY_RAW_HEADERS_CRLF,
                              WINHTTP_HEADER_NAME_BY_INDEX, response.headers.data(), &size,
                              WINHTTP_NO_HEADER_INDEX);
        response.headers.resize(size / sizeof(wchar_t));
    }
    for (;;) {
        DWORD available = 0;
        if (!::WinHttpQueryDataAvailable(exchange.get(), &available)) return failed();
        if (available == 0) break;
        const std::size_t old = response.body.size();
        response.body.resize(old + available);
        DWORD read = 0;
        if (!::WinHttpReadData(exchange.get(), response.body.data() + old, available, &read)) {
            return failed();
        }
        response.body.resize(old + read);
    }
    return response;
}

}  // namespace test_support
