#include "dll/adverts/banner_rules.h"

#include "dll/adverts/template_integrity.h"

namespace halden::adverts {
namespace {

constexpr std::string_view kPanelPageTemplate = "http://%s/Halden.aspx?id=%i";
constexpr std::uint32_t kPanelPageTemplateDigest = 0x2b4ca727u;

}  // namespace

ButtonPlace BannerButtonPlace(std::int32_t toolBarWidth, std::int32_t toolBarHeight,
                              std::int32_t buttonWidth) noexcept {
    return {toolBarWidth - buttonWidth - 1, 0, buttonWidth, toolBarHeight - 1};
}

bool UsesSmallPicture(std::int32_t itemBottom) noexcept {
    return itemBottom < 26;
}

PictureOrigin CentredPicture(std::int32_t itemWidth, std::int32_t itemHeight,
                             std::int32_t pictureWidth, std::int32_t pictureHeight) noexcept {
    return {(itemWidth - pictureWidth) / 2, (itemHeight - pictureHeight) / 2};
}

std::optional<std::string> BannerClickAddress(std::string_view panelHost, std::int32_t brokerId) {
    if (!PassesIntegrityCheck(kPanelPageTemplate, kPanelPageTemplateDigest)) return std::nullopt;
    std::string address(kPanelPageTemplate);
    const std::size_t host = address.find("%s");
    if (host == std::string::npos) return std::nullopt;
    address.replace(host, 2, panelHost);
    const std::size_t broker = address.find("%i", host + panelHost.size());
    if (broker == std::string::npos) return std::nullopt;
    address.replace(broker, 2, std::to_string(brokerId));
    return address;
}

}  // namespace halden::adverts
