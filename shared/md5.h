// MD5 (RFC 1321) and the two hexadecimal digest forms the system uses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace shared {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(const void* data, std::size_t size);

// The 16 digest bytes in order, each as two lowercase hexadecimal digits.
std::string Md5ToHex(const Md5Digest& digest);

// Digests the UTF-16 code units little-endian, two bytes per unit.
std::string Md5HexOfUtf16(std::u16string_view text);

// Digests the UTF-8 encoding of the text.
std::string Md5HexOfUtf8(std::u16string_view text);

}  // namespace shared
