// Addresses the installer opens or shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace installer::app {

// The advert pane's page for the package's advert number; none for a
// number of 0 or less, which loads no page.
std::optional<std::wstring> AdvertPageAddress(std::wstring_view advertHost, int infoId);

}  // namespace installer::app
