// Web page addresses: the only addresses either deliverable hands to the
// shell (the system's web browser), because any other scheme (file:,
// javascript:, a program name) could start a program through its protocol
// handler. A web page address begins with "http://" or "https://"; whether
// the scheme may come in any case is the caller's rule:
// - SchemeCase::kAny for addresses that page script passes (the installer's
//   OpenURL), where "HTTP://" is the same page;
// - SchemeCase::kLower for the new-window requests of a browser, which gives
//   its addresses with the scheme in lower case; anything else stays in the
//   browser.
#pragma once

#include <string_view>

#include "shared/ascii_case.h"

namespace shared {

enum class SchemeCase { kLower, kAny };

inline bool IsWebPageAddress(std::wstring_view address, SchemeCase schemeCase) {
    if (schemeCase == SchemeCase::kLower) {
        return address.starts_with(L"http://") || address.starts_with(L"https://");
    }
    return StartsWithIgnoringAsciiCase(address, L"http://") ||
           StartsWithIgnoringAsciiCase(address, L"https://");
}

}  // namespace shared
