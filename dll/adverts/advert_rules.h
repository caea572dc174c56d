// The rules of the advert overlays that need no window: which endpoint a type
// asks, the request address, what the response headers change, where the
// image goes on the chart and when the next fetch is due.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::adverts {

// The advert servers: one per broker type, and the general one.
enum class AdvertServer { kBroker1, kBroker2, kBroker4, kBroker13, kBroker18, kGeneral };

struct EndpointTemplate {
    AdvertServer server;
    std::string_view pathAndQuery;  // holds "%i" once, for the type
    std::uint32_t digest;           // what PassesIntegrityCheck expects of it
};

EndpointTemplate EndpointTemplateFor(std::int32_t type) noexcept;

// "http://" + host + the template with the type in place of "%i"; empty when
// the template fails its integrity check.
std::string EndpointAddress(std::string_view host, const EndpointTemplate& endpoint,
                            std::int32_t type);

// The endpoint address with "=&data1=<data1>&data2=<data2>" appended (the
// endpoint's query ends in "mac", which gets an empty value). data1 goes in as
// the program gave it.
std::string RequestAddress(std::string_view endpoint, std::string_view data1, std::int32_t data2);

inline constexpr std::int32_t kMinimumRefreshMinutes = 10;
std::int32_t RefreshMinutesFrom(std::int32_t requested) noexcept;

// 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; anything else is
// placed like 0.
struct Margins {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Margins&) const = default;
};
Margins MarginsForCorner(std::int32_t corner) noexcept;

struct CornerPlacement {
    std::int32_t corner = 0;
    Margins margins;
    bool operator==(const CornerPlacement&) const = default;
};
// The "corner" response header: nothing when it is empty, otherwise its
// decimal value (read as atoi reads it, saturated) with the margins of that
// corner.
std::optional<CornerPlacement> CornerFromHeader(std::u16string_view value) noexcept;

struct ImageRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ImageRect&) const = default;
};
// Where an image of width x height goes in a client area of clientWidth x
// clientHeight.
ImageRect PlaceImage(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t width,
                     std::int32_t height, Margins margins, std::int32_t corner) noexcept;
// Edges included, the right and bottom ones too.
bool ImageContains(const ImageRect& rect, std::int32_t x, std::int32_t y) noexcept;

// Only web pages are opened for a click: "http://" or "https://" in any case.
bool IsClickTarget(std::string_view target) noexcept;

// Seconds of the system clock since 1970.
inline constexpr std::int64_t kRetrySeconds = 600;
inline constexpr std::int64_t kRepaintIntervalSeconds = 10;

bool FetchDue(std::int64_t now, std::int64_t nextFetch, bool fetchRunning) noexcept;
// A fetch begun at `start` that brings no image tries again from then on.
inline std::int64_t NextFetchAfterFailure(std::int64_t start) noexcept {
    return start + kRetrySeconds;
}
std::int64_t NextFetchAfterSuccess(std::int64_t end, std::int32_t refreshMinutes) noexcept;
// A new image asks the chart to repaint at most every ten seconds.
bool RepaintDue(std::int64_t now, std::int64_t lastRepaint) noexcept;

// Advertising is off in a terminal copy that the installer marked: the
// terminal.ini value LastScanHash of the executable's folder equals that
// folder's installation marker (nothing read counts as 0, which no marker
// is). A path without a backslash counts as off too.
bool AdvertisingDisabled(std::string_view executablePath, std::int32_t lastScanHash);
// The folder of the executable with its trailing backslash; empty without one.
std::string_view ExecutableFolder(std::string_view executablePath) noexcept;

}  // namespace halden::adverts
