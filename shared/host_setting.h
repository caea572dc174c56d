// A host setting: "host" or "host:port" (decimal 1-65535). Anything else
// after the last colon leaves the whole text as the host and the scheme's
// port (0 here).
#pragma once

#include <string>
#include <string_view>

namespace shared {

struct HostAndPort {
    std::string host;
    int port = 0;
};

inline HostAndPort SplitHostSetting(std::string_view setting) {
    const std::size_t colon = setting.rfind(':');
    if (colon == std::string_view::npos) return {std::string(setting), 0};
    const std::string_view digits = setting.substr(colon + 1);
    if (digits.empty() || digits.size() > 5) return {std::string(setting), 0};
    int port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return {std::string(setting), 0};
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return {std::string(setting), 0};
    return {std::string(setting.substr(0, colon)), port};
}

}  // namespace shared
