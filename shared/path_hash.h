// The folder hash that the installer writes as its installation marker and
// that discovery and the DLL compare. Both deliverables must agree on every
// bit of it, so it lives here once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

// djb2 over the path with A-Z lower-cased, each byte taken as signed, in
// 32-bit arithmetic with wrap-around.
std::uint32_t PathHash(std::string_view narrowPath);

// The hash of the folder with a trailing backslash, low 16 bits plus 1: a
// number from 1 to 65,536, so the same folder written either way matches.
int InstallationMarker(std::string_view folder);

// The marker as stored in the terminal settings ("%i").
std::string InstallationMarkerText(std::string_view folder);

}  // namespace shared
