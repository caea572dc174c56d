#include "installer/app/web_address.h"

#include <cstddef>

#include "shared/ascii_case.h"

namespace installer::app {

bool IsWebPageAddress(std::wstring_view address) {
    return shared::StartsWithIgnoringAsciiCase(address, L"http://") ||
           shared::StartsWithIgnoringAsciiCase(address, L"https://");
}

std::optional<std::wstring> AdvertPageAddress(std::wstring_view advertHost, int infoId) {
    if (infoId <= 0) return std::nullopt;
    return L"http://" + std::wstring(advertHost) + L"/adverts/htmladvert.aspx?sid=" +
           std::to_wstring(infoId) + L"&data2=12";
}

}  // namespace installer::app
