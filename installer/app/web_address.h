// Addresses the installer opens or shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace installer::app {

// Only web pages go to the user's default browser: an address that begins
// with "http://" or "https://" (the scheme in any case). Anything else
// (file:, javascript:, a program name) is never handed to the shell.
bool IsWebPageAddress(std::wstring_view address);

// The advert pane's page for the package's advert number; none for a
// number of 0 or less, which loads no page.
std::optional<std::wstring> AdvertPageAddress(std::wstring_view advertHost, int infoId);

}  // namespace installer::app
