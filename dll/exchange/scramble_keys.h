// The fixed keys of the two stored-text scrambles. Every settings file and
// credentials file ever written depends on these exact bytes: changing one
// makes every stored value unreadable.
#pragma once

#include <cstdint>
#include <string_view>

namespace halden::exchange {

inline constexpr std::string_view kSettingsScrambleKey = "Kv3qT8mWz2R";         // 11 bytes
inline constexpr std::string_view kCredentialsScrambleKey = "pL7xN4cQe9HsV1b";  // 15 bytes
inline constexpr std::uint8_t kScrambleInitialByte = 0xA5;

static_assert(kSettingsScrambleKey.size() == 11);
static_assert(kCredentialsScrambleKey.size() == 15);

}  // namespace halden::exchange
