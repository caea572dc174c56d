// The package query that every request to the package's web side carries:
// "pid=<PackageId>&cid=<computer id>&did=<DownloadId>", values as they are
// (no escaping), appended with "&" to a URL that already has a query and
// with "?" otherwise.
#pragma once

#include <string>
#include <string_view>

namespace installer::app {

std::string AppendPackageQuery(std::string_view url, int packageId, std::string_view computerId,
                               std::string_view downloadId);

}  // namespace installer::app
