#include "shared/path_hash.h"

#include "shared/ascii_case.h"

namespace shared {

std::uint32_t PathHash(std::string_view narrowPath) {
    std::uint32_t hash = 5381;
    for (char c : narrowPath) {
        c = AsciiLower(c);
        // Bytes above 127 count as negative numbers; the sum wraps.
        hash = hash * 33u + std::uint32_t(std::int32_t(static_cast<signed char>(c)));
    }
    return hash;
}

int InstallationMarker(std::string_view folder) {
    std::string withSlash(folder);
    if (withSlash.empty() || withSlash.back() != '\\') withSlash += '\\';
    return int(PathHash(withSlash) & 0xFFFFu) + 1;
}

std::string InstallationMarkerText(std::string_view folder) {
    return std::to_string(InstallationMarker(folder));
}

}  // namespace shared
