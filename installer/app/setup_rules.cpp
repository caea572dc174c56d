#include "installer/app/setup_rules.h"

#include <cstdio>
#include <utility>

#include "installer/app/package_query.h"
#include "shared/ascii_case.h"

namespace installer::app {

bool IsAskLocation(std::string_view location) {
    return shared::EqualsIgnoringAsciiCase(location, "ask!");
}

bool IsSkipAnswer(std::string_view answer) {
    return shared::EqualsIgnoringAsciiCase(answer, "skip!");
}

bool IsDownloadUrl(std::string_view location) {
    return location.find("://") != std::string_view::npos;
}

std::string SetupFileName(std::uint32_t tickCount, std::uint32_t seconds) {
    char name[32];
    std::snprintf(name, sizeof name, "mt4-%08X%08X.exe", static_cast<unsigned>(tickCount),
                  static_cast<unsigned>(seconds));
    return name;
}

std::optional<std::string> DownloadUrlFromAnswer(const HttpRequest& answered) {
    if (!Succeeded(answered) || !answered.response) return std::nullopt;
    const std::string& url = *answered.response;
    if (url.empty() || url.size() > kMaxDownloadUrl) return std::nullopt;
    return url;
}

bool MayRunSetupProgram(long trustAnswer) {
    return trustAnswer == 0;
}

HttpRequest LocationRequest(std::string_view storeHostSetting, std::string_view location) {
    HostAndPort store = SplitHostSetting(storeHostSetting);
    HttpRequest request;
    request.verb = "POST";
    request.host = std::move(store.host);
    request.port = store.port;
    request.path = kLocationServicePath;
    request.body = std::string(location);
    return request;
}

HttpRequest DownloadRequest(const UrlParts& url, std::string outputFile) {
    HttpRequest request;
    request.verb = "GET";
    request.host = url.host;
    request.path = url.path;
    request.flags = kHttpToFile | (url.secure ? kHttpSecure : 0);
    request.outputFile = std::move(outputFile);
    return request;
}

std::string NotificationPath(std::string_view urlPath, int packageId, std::string_view computerId,
                             std::string_view downloadId, std::string_view p1) {
    std::string path = AppendPackageQuery(urlPath, packageId, computerId, downloadId);
    if (!p1.empty()) {
        path += "&p1=";
        path += p1;
    }
    return path;
}

HttpRequest NotificationRequest(const UrlParts& url, std::string path) {
    HttpRequest request;
    request.verb = "GET";
    request.host = url.host;
    request.path = std::move(path);
    request.flags = url.secure ? kHttpSecure : 0;
    return request;
}

}  // namespace installer::app
