#include "installer/app/web_address.h"

#include <cstddef>

namespace installer::app {
namespace {

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsWebPageAddress(std::wstring_view address) {
    return StartsWithIgnoringCase(address, L"http://") ||
           StartsWithIgnoringCase(address, L"https://");
}

std::optional<std::wstring> AdvertPageAddress(std::wstring_view advertHost, int infoId) {
    if (infoId <= 0) return std::nullopt;
    return L"http://" + std::wstring(advertHost) + L"/adverts/htmladvert.aspx?sid=" +
           std::to_wstring(infoId) + L"&data2=12";
}

}  // namespace installer::app
