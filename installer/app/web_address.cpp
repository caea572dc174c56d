#include "installer/app/web_address.h"

#include <cstddef>

namespace installer::app {

std::optional<std::wstring> AdvertPageAddress(std::wstring_view advertHost, int infoId) {
    if (infoId <= 0) return std::nullopt;
    return L"http://" + std::wstring(advertHost) + L"/adverts/htmladvert.aspx?sid=" +
           std::to_wstring(infoId) + L"&data2=12";
}

std::string BrokerPageAddress(std::string_view storeHost, int packageId,
                              std::string_view downloadId, std::string_view computerId) {
    std::string address = "http://";
    address += storeHost;
    address += "/appstore/BrokerSelectionDialog.aspx?pid=";
    address += std::to_string(packageId);
    address += "&did=";
    address += downloadId;
    address += "&cid=";
    address += computerId;
    return address;
}

}  // namespace installer::app
