#include "installer/app/win/http_client.h"

#include <windows.h>
#include <winhttp.h>

#include <string>

#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "shared/win/unique_winhttp.h"

namespace installer::app {
namespace {

using shared::win::UniqueHandle;
using shared::win::UniqueWinHttp;
using shared::win::Utf8ToWide;

constexpr int kResolveTimeoutMs = 30000;
constexpr int kTransferTimeoutMs = 120000;

UniqueWinHttp OpenSession() {
    UniqueWinHttp session(::WinHttpOpen(kHttpUserAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                        WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) {
        session.reset(::WinHttpOpen(kHttpUserAgent, WINHTTP_ACCESS_TYPE_NO_PROXY,
                                    WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    }
    return session;
}

void SetTimeouts(HINTERNET request) {
    ::WinHttpSetTimeouts(request, kResolveTimeoutMs, kTransferTimeoutMs, kTransferTimeoutMs,
                         kTransferTimeoutMs);
    // WinHttpSetTimeouts alone does not bound the wait for the response
    // headers everywhere; this option does.
    DWORD receive = kTransferTimeoutMs;
    ::WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &receive, sizeof receive);
}

bool SendAndReceive(HINTERNET request, const HttpRequest& record, HttpRequest& out) {
    const std::wstring headers = Utf8ToWide(record.headers);
    std::string body = record.body.value_or(std::string());
    const BOOL sent = ::WinHttpSendRequest(
        request, headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
        headers.empty() ? 0 : static_cast<DWORD>(-1L),
        body.empty() ? WINHTTP_NO_REQUEST_DATA : body.data(), static_cast<DWORD>(body.size()),
        static_cast<DWORD>(body.size()), 0);
    if (!sent) {
        out.result = kHttpNotSent;
        return false;
    }
    if (!::WinHttpReceiveResponse(request, nullptr)) {
        out.result = kHttpNoResponse;
        return false;
    }
    return true;
}

int ReadStatus(HINTERNET request) {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!::WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                               WINHTTP_HEADER_NAME_BY_INDEX, &status, &size,
                               WINHTTP_NO_HEADER_INDEX)) {
        return 0;
    }
    return static_cast<int>(status);
}

// Reads the body into the file, or into the response up to its first zero
// byte; true when at least one byte came.
bool ReadBody(HINTERNET request, HANDLE file, std::string& response) {
    bool arrived = false;
    bool textEnded = false;
    std::string chunk;
    for (;;) {
        DWORD available = 0;
        if (!::WinHttpQueryDataAvailable(request, &available) || available == 0) break;
        chunk.resize(available);
        DWORD read = 0;
        if (!::WinHttpReadData(request, chunk.data(), available, &read)) break;
        if (read == 0) continue;
        arrived = true;
        if (file) {
            DWORD written = 0;
            ::WriteFile(file, chunk.data(), read, &written, nullptr);
        } else if (!textEnded) {
            const std::string_view bytes(chunk.data(), read);
            const std::size_t zero = bytes.find('\0');
            response.append(bytes.substr(0, zero));
            textEnded = zero != std::string_view::npos;
        }
    }
    return arrived;
}

}  // namespace

int RunHttpRequest(HttpRequest& request) {
    request.response.reset();
    request.status = 0;
    if (request.verb.empty() || request.host.empty() || request.path.empty()) {
        return request.result = kHttpIncomplete;
    }
    const std::wstring host = Utf8ToWide(request.host);
    const std::wstring path = Utf8ToWide(request.path);
    const std::wstring verb = Utf8ToWide(request.verb);
    const bool secure = (request.flags & kHttpSecure) != 0;

    const UniqueWinHttp session = OpenSession();
    if (!session) return request.result = kHttpNoSession;
    const UniqueWinHttp connection(::WinHttpConnect(
        session.get(), host.c_str(), static_cast<INTERNET_PORT>(PortOf(request)), 0));
    if (!connection) return request.result = kHttpNoConnection;
    const UniqueWinHttp exchange(::WinHttpOpenRequest(
        connection.get(), verb.c_str(), path.c_str(), nullptr, WINHTTP_NO_REFERER,
        WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_REFRESH | (secure ? WINHTTP_FLAG_SECURE : 0)));
    if (!exchange) return request.result = kHttpNoRequest;
    SetTimeouts(exchange.get());
    if (!SendAndReceive(exchange.get(), request, request)) return request.result;

    request.status = ReadStatus(exchange.get());
    UniqueHandle file;
    if (request.flags & kHttpToFile) {
        file.reset(::CreateFileW(Utf8ToWide(request.outputFile).c_str(), GENERIC_WRITE, 0, nullptr,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return request.result = kHttpNoOutputFile;
    }
    std::string response;
    const bool arrived = ReadBody(exchange.get(), file.get(), response);
    file.reset();
    if (!(request.flags & kHttpToFile)) request.response = std::move(response);
    return request.result = arrived ? kHttpReceived : kHttpNoBody;
}

std::optional<UrlParts> SplitUrl(std::string_view url) {
    const std::wstring wide = shared::win::Utf8ToWide(url);
    wchar_t host[100] = {};
    wchar_t path[1000] = {};
    wchar_t extra[1000] = {};
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    parts.dwHostNameLength = 100;
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = 1000;
    parts.lpszExtraInfo = extra;
    parts.dwExtraInfoLength = 1000;
    if (wide.empty() ||
        !::WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &parts)) {
        return std::nullopt;
    }
    std::wstring pathAndQuery =
        std::wstring(path, parts.dwUrlPathLength) + std::wstring(extra, parts.dwExtraInfoLength);
    if (pathAndQuery.size() > 999) return std::nullopt;
    if (pathAndQuery.empty()) pathAndQuery = L"/";
    UrlParts result;
    result.host = shared::win::WideToUtf8(std::wstring_view(host, parts.dwHostNameLength));
    result.path = shared::win::WideToUtf8(pathAndQuery);
    result.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    return result;
}

}  // namespace installer::app
