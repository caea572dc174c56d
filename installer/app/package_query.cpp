#include "installer/app/package_query.h"

namespace installer::app {

std::string AppendPackageQuery(std::string_view url, int packageId, std::string_view computerId,
                               std::string_view downloadId) {
    std::string result(url);
    result += url.find('?') == std::string_view::npos ? '?' : '&';
    result += "pid=";
    result += std::to_string(packageId);
    result += "&cid=";
    result += computerId;
    result += "&did=";
    result += downloadId;
    return result;
}

}  // namespace installer::app
