// Rules of the MetaTrader 4 setup step and of the web notifications: how a
// location is read, which requests are made, what the answers count as.
// The Windows side (win/setup_step.cpp, win/web_notification.cpp) gathers
// the facts and applies these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "installer/app/http_request.h"
#include "shared/host_setting.h"

namespace installer::app {

inline constexpr char kLocationServicePath[] = "/appstore/GetMT4DownloadLocation.aspx";
// The URL buffer of the step holds no more; a longer answer is no URL the
// step could use whole, so it counts as no answer.
inline constexpr std::size_t kMaxDownloadUrl = 4095;

// "ask!" and "skip!" in any letter case.
bool IsAskLocation(std::string_view location);
bool IsSkipAnswer(std::string_view answer);
// A location holding "://" is the download URL itself, anything else a key
// for the location service.
bool IsDownloadUrl(std::string_view location);

// "mt4-%08X%08X.exe" of the tick count and the low 32 bits of the time in
// seconds: the setup file's name in the temporary folder.
std::string SetupFileName(std::uint32_t tickCount, std::uint32_t seconds);

// The location service's answer: the whole body, when the request
// succeeded and the body is neither empty nor longer than kMaxDownloadUrl.
std::optional<std::string> DownloadUrlFromAnswer(const HttpRequest& answered);

// Only a setup file whose signature the system's trust verification
// accepted (answer 0) is started.
bool MayRunSetupProgram(long trustAnswer);

// "host" or "host:port": shared/host_setting.h.
using shared::HostAndPort;
using shared::SplitHostSetting;

// A URL split into its parts (win/http_client.h does the split).
struct UrlParts {
    std::string host;
    std::string path;  // with its query
    bool secure = false;
};

// POST of the location key to the store's location service, plain HTTP.
HttpRequest LocationRequest(std::string_view storeHostSetting, std::string_view location);
// GET of the setup program into outputFile. The URL's own port is not used:
// the scheme says 443 or 80.
HttpRequest DownloadRequest(const UrlParts& url, std::string outputFile);

// The notification's request path: the URL's path and query, the package
// query, and "&p1=" with p1 as it is when p1 is not empty.
std::string NotificationPath(std::string_view urlPath, int packageId, std::string_view computerId,
                             std::string_view downloadId, std::string_view p1);
// GET of that path, kept in memory, port by scheme as for the download.
HttpRequest NotificationRequest(const UrlParts& url, std::string path);

}  // namespace installer::app
