// One HTTP exchange of the installer (location service, setup download, web
// notifications) and what came of it. The client that runs it is
// win/http_client.h; this record and its rules build natively.
#pragma once

#include <optional>
#include <string>

namespace installer::app {

inline constexpr int kHttpSecure = 1;  // HTTPS on port 443, else HTTP on port 80
inline constexpr int kHttpToFile = 2;  // the body goes to outputFile, not to response

// The outcome of one request, in the order the client gets through it.
enum HttpResult : int {
    kHttpNotStarted = 0,
    kHttpIncomplete = 1,     // verb, host or path empty; nothing sent
    kHttpNoSession = 10,     // no client handle
    kHttpNoConnection = 11,  // no connection to the host could be set up
    kHttpNoRequest = 12,     // the request could not be created
    kHttpNotSent = 13,       // the request could not be sent
    kHttpNoResponse = 14,    // no response arrived
    kHttpNoBody = 15,        // a response, but no body data
    kHttpNoOutputFile = 16,  // the output file could not be created
    kHttpReceived = 100,     // a response with body data
};

struct HttpRequest {
    std::string verb;  // "GET" or "POST"
    std::string host;
    std::string path;                 // with its query
    std::optional<std::string> body;  // none or empty sends no body
    std::string headers;              // extra request headers; empty sends none
    std::string outputFile;           // with kHttpToFile
    int flags = 0;
    // 0 takes the scheme's port (443 or 80). Only the store's host setting
    // may name another one; addresses taken from outside never do.
    int port = 0;

    int result = kHttpNotStarted;
    std::optional<std::string> response;  // the body kept in memory, up to its first zero byte
    int status = 0;
};

inline int PortOf(const HttpRequest& request) {
    if (request.port != 0) return request.port;
    return (request.flags & kHttpSecure) ? 443 : 80;
}

// What the callers count as success: a body arrived with a 2xx status.
inline bool Succeeded(const HttpRequest& request) {
    return request.result == kHttpReceived && request.status >= 200 && request.status <= 299;
}

}  // namespace installer::app
