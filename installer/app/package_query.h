// The package query every request to the package's web side carries:
// "pid=<PackageId>&cid=<computer id>&did=<DownloadId>".
#pragma once

#include <string>
#include <string_view>

namespace installer::app {

// `url` with the package query appended after "&" when it already has a
// "?", otherwise after "?". The values go in as they are, unescaped: the
// web side reads them that way.
std::string AppendPackageQuery(std::string_view url, int packageId, std::string_view computerId,
                               std::string_view downloadId);

}  // namespace installer::app
