// The installer's HTTP client over WinHTTP. It keeps no state between
// requests and may run on several threads at once, one request record each.
#pragma once

#include <optional>
#include <string_view>

#include "installer/app/http_request.h"
#include "installer/app/setup_rules.h"

namespace installer::app {

inline constexpr wchar_t kHttpUserAgent[] = L"olvex";

// Runs the request and fills result, status and response; answers result.
int RunHttpRequest(HttpRequest& request);

// The URL (UTF-8) split by WinHttpCrackUrl: host of at most 99 characters,
// path with its query of at most 999. None when it does not split.
std::optional<UrlParts> SplitUrl(std::string_view url);

}  // namespace installer::app
