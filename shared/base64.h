// Base64 with the standard RFC 4648 alphabet, "=" padding and no line breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared {

std::string Base64Encode(const void* data, std::size_t size);
inline std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(bytes.data(), bytes.size());
}

// Strict decoding of what Base64Encode writes: nothing outside the alphabet,
// padding only at the end, length a multiple of four. Stored files are
// outside input, so a damaged one yields no value instead of garbage.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace shared
