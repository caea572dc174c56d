// Fixed names of the window properties of advert overlays and the banner
// logo. Conventions: dll/core/property_names.h.
#pragma once

namespace halden::property {

// Chart window.
inline constexpr char kBlockAdvert[] = "BlockAdvert";

// Banner button and the window holding it.
inline constexpr char kBrokerId[] = "BrokerId";
inline constexpr char kButtonHwnd[] = "ButtonHwnd";
inline constexpr char kPictureLarge[] = "PictureLarge";
inline constexpr char kPictureSmall[] = "PictureSmall";

}  // namespace halden::property
