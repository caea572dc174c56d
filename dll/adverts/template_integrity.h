// The address templates built into the library (the advert endpoints, the
// panel server page the banner opens) are checked against digests kept apart
// from them before they are used, so that a patched template that would send
// users or their identifier elsewhere is not followed.
#pragma once

#include <cstdint>
#include <string_view>

namespace halden::adverts {

// FNV-1a, 32 bits, over the template's bytes.
constexpr std::uint32_t TemplateDigest(std::string_view text) noexcept {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Computed at run time over the text as the program holds it then.
bool PassesIntegrityCheck(std::string_view text, std::uint32_t expectedDigest) noexcept;

}  // namespace halden::adverts
