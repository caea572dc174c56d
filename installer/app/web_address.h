// Addresses the installer opens or shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace installer::app {

// The advert pane's page for the package's advert number; none for a
// number of 0 or less, which loads no page.
std::optional<std::wstring> AdvertPageAddress(std::wstring_view advertHost, int infoId);

// The store's broker-choice page. Its query has its own order (package,
// download, computer); the values go in unescaped.
std::string BrokerPageAddress(std::string_view storeHost, int packageId,
                              std::string_view downloadId, std::string_view computerId);

}  // namespace installer::app
