#include "shared/doc_host_rules.h"

#include "shared/web_address.h"

namespace shared {

NewWindowChoice ChooseNewWindow(std::wstring_view url, const NewWindowRules& rules) {
    for (const std::wstring& exception : rules.exceptions) {
        if (!exception.empty() && url.find(exception) != std::wstring_view::npos) {
            return NewWindowChoice::kLeaveToBrowser;
        }
    }
    if (rules.popupMarkerKeepsWindow && url.find(L"pOpUp") != std::wstring_view::npos) {
        return NewWindowChoice::kLeaveToBrowser;
    }
    if (IsWebPageAddress(url, SchemeCase::kLower)) {
        return NewWindowChoice::kOpenInSystemBrowser;
    }
    return NewWindowChoice::kLeaveToBrowser;
}

std::optional<std::uint32_t> ApplySafetyOptions(std::uint32_t current, std::uint32_t mask,
                                                std::uint32_t enabled, std::uint32_t supported) {
    if (mask & ~supported) return std::nullopt;
    return (current & ~mask) | (enabled & mask);
}

}  // namespace shared
