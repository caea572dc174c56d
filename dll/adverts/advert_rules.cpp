#include "dll/adverts/advert_rules.h"

#include "dll/adverts/template_integrity.h"
#include "shared/ascii_case.h"
#include "shared/leading_integer.h"
#include "shared/path_hash.h"

namespace halden::adverts {
namespace {

constexpr std::string_view kBrokerTemplate = "/advert.aspx?sid=%i&mac";
constexpr std::string_view kGeneralTemplate = "/adverts/private.aspx?aid=%i&mac";
// Kept as numbers, apart from the texts they guard.
constexpr std::uint32_t kBrokerTemplateDigest = 0x86ec2d47u;
constexpr std::uint32_t kGeneralTemplateDigest = 0x28948eb4u;

}  // namespace

bool PassesIntegrityCheck(std::string_view text, std::uint32_t expectedDigest) noexcept {
    return TemplateDigest(text) == expectedDigest;
}

EndpointTemplate EndpointTemplateFor(std::int32_t type) noexcept {
    switch (type) {
        case 1:
            return {AdvertServer::kBroker1, kBrokerTemplate, kBrokerTemplateDigest};
        case 2:
            return {AdvertServer::kBroker2, kBrokerTemplate, kBrokerTemplateDigest};
        case 4:
            return {AdvertServer::kBroker4, kBrokerTemplate, kBrokerTemplateDigest};
        case 13:
            return {AdvertServer::kBroker13, kBrokerTemplate, kBrokerTemplateDigest};
        case 18:
            return {AdvertServer::kBroker18, kBrokerTemplate, kBrokerTemplateDigest};
        default:
            return {AdvertServer::kGeneral, kGeneralTemplate, kGeneralTemplateDigest};
    }
}

std::string EndpointAddress(std::string_view host, const EndpointTemplate& endpoint,
                            std::int32_t type) {
    if (!PassesIntegrityCheck(endpoint.pathAndQuery, endpoint.digest)) return {};
    std::string path(endpoint.pathAndQuery);
    const std::size_t placeholder = path.find("%i");
    if (placeholder == std::string::npos) return {};
    path.replace(placeholder, 2, std::to_string(type));
    std::string address = "http://";
    address += host;
    address += path;
    return address;
}

std::string RequestAddress(std::string_view endpoint, std::string_view data1, std::int32_t data2) {
    std::string address(endpoint);
    address += "=&data1=";
    address += data1;
    address += "&data2=";
    address += std::to_string(data2);
    return address;
}

std::int32_t RefreshMinutesFrom(std::int32_t requested) noexcept {
    return requested < kMinimumRefreshMinutes ? kMinimumRefreshMinutes : requested;
}

Margins MarginsForCorner(std::int32_t corner) noexcept {
    switch (corner) {
        case 1:
            return {45, 10};
        case 2:
            return {5, 20};
        case 3:
            return {45, 20};
        default:
            return {5, 15};
    }
}

std::optional<CornerPlacement> CornerFromHeader(std::u16string_view value) noexcept {
    if (value.empty()) return std::nullopt;
    const std::int32_t corner = shared::LeadingInteger(value, shared::IntegerOverflow::kSaturate,
                                                       shared::LeadingBlanks::kAnyCBlank);
    return CornerPlacement{corner, MarginsForCorner(corner)};
}

ImageRect PlaceImage(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t width,
                     std::int32_t height, Margins margins, std::int32_t corner) noexcept {
    // In 64 bits: margins come from the program and may be anything.
    auto clamp = [](std::int64_t v) {
        if (v > INT32_MAX) return INT32_MAX;
        if (v < INT32_MIN) return INT32_MIN;
        return static_cast<std::int32_t>(v);
    };
    const std::int64_t right = std::int64_t(clientWidth) - width - margins.x;
    const std::int64_t bottom = std::int64_t(clientHeight) - height - margins.y;
    std::int64_t left = margins.x;
    std::int64_t top = margins.y;
    switch (corner) {
        case 1:
            left = right;
            break;
        case 2:
            top = bottom;
            break;
        case 3:
            left = right;
            top = bottom;
            break;
        default:
            break;
    }
    return {clamp(left), clamp(top), clamp(left + width), clamp(top + height)};
}

bool ImageContains(const ImageRect& rect, std::int32_t x, std::int32_t y) noexcept {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

bool IsClickTarget(std::string_view target) noexcept {
    return shared::StartsWithIgnoringAsciiCase(target, std::string_view("http://")) ||
           shared::StartsWithIgnoringAsciiCase(target, std::string_view("https://"));
}

bool FetchDue(std::int64_t now, std::int64_t nextFetch, bool fetchRunning) noexcept {
    return !fetchRunning && now >= nextFetch;
}

std::int64_t NextFetchAfterSuccess(std::int64_t end, std::int32_t refreshMinutes) noexcept {
    return end + std::int64_t(RefreshMinutesFrom(refreshMinutes)) * 60;
}

bool RepaintDue(std::int64_t now, std::int64_t lastRepaint) noexcept {
    return now - lastRepaint > kRepaintIntervalSeconds;
}

std::string_view ExecutableFolder(std::string_view executablePath) noexcept {
    const std::size_t slash = executablePath.rfind('\\');
    if (slash == std::string_view::npos) return {};
    return executablePath.substr(0, slash + 1);
}

bool AdvertisingDisabled(std::string_view executablePath, std::int32_t lastScanHash) {
    const std::string_view folder = ExecutableFolder(executablePath);
    if (folder.empty()) return true;
    return shared::InstallationMarker(folder) == lastScanHash;
}

}  // namespace halden::adverts
