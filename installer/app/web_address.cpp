#include "installer/app/web_address.h"

#include <cstddef>

namespace installer::app {

std::optional<std::wstring> AdvertPageAddress(std::wstring_view advertHost, int infoId) {
    if (infoId <= 0) return std::nullopt;
    return L"http://" + std::wstring(advertHost) + L"/adverts/htmladvert.aspx?sid=" +
           std::to_wstring(infoId) + L"&data2=12";
}

}  // namespace installer::app
