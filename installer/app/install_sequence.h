// The order in which a run installs into its chosen copies.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace installer::app {

// Installs into each copy in order and stops at the first that fails, so
// that later copies are not touched; the result is that of the last copy
// tried. No copies: nothing to fail, success.
bool InstallEachCopy(const std::vector<std::string>& copies,
                     const std::function<bool(const std::string& copy)>& installOne);

}  // namespace installer::app
