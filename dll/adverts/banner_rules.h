// The rules of the banner logo button on the terminal's tool bar that need no
// window: where the button sits, which picture it shows and what a click opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::adverts {

inline constexpr int kBannerButtonId = 34533;
inline constexpr int kToolBarId = 59419;

struct ButtonPlace {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ButtonPlace&) const = default;
};
// At the right end of the tool bar's client area, one pixel from its edge
// and one short of its bottom.
ButtonPlace BannerButtonPlace(std::int32_t toolBarWidth, std::int32_t toolBarHeight,
                              std::int32_t buttonWidth) noexcept;

// The small picture for a low tool bar (the item's bottom below 26 pixels).
bool UsesSmallPicture(std::int32_t itemBottom) noexcept;

struct PictureOrigin {
    std::int32_t left = 0, top = 0;
    bool operator==(const PictureOrigin&) const = default;
};
// Unscaled, in the middle of the item (integer division).
PictureOrigin CentredPicture(std::int32_t itemWidth, std::int32_t itemHeight,
                             std::int32_t pictureWidth, std::int32_t pictureHeight) noexcept;

// "http://<host>/Halden.aspx?id=<broker>"; nothing when the built-in address
// fails its integrity check.
std::optional<std::string> BannerClickAddress(std::string_view panelHost, std::int32_t brokerId);

}  // namespace halden::adverts
