// Rules of a page's document host that both deliverables share: which
// new-window requests go to the system's web browser, and how object-safety
// options change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared {

struct NewWindowRules {
    // Address texts whose new windows stay in the page's browser.
    std::vector<std::wstring> exceptions;
    // Addresses containing "pOpUp" keep their new window too.
    bool popupMarkerKeepsWindow = false;
};

enum class NewWindowChoice {
    kLeaveToBrowser,       // the browser opens its own window
    kOpenInSystemBrowser,  // cancel it and hand the address to the shell
};

// Only http and https addresses are handed over: any other scheme could start
// a program through its protocol handler.
NewWindowChoice ChooseNewWindow(std::wstring_view url, const NewWindowRules& rules);

// The only object-safety option a page object supports.
inline constexpr std::uint32_t kSafeForUntrustedCaller = 1;

// New enabled options after a request to set `enabled` under `mask`; nothing
// when the mask names an option outside `supported` (the request fails and
// the current options stay).
std::optional<std::uint32_t> ApplySafetyOptions(std::uint32_t current, std::uint32_t mask,
                                                std::uint32_t enabled, std::uint32_t supported);

}  // namespace shared
