// UTF-8 <-> UTF-16 conversion with the platform's rules for bad input: every
// ill-formed sequence becomes U+FFFD, an unpaired surrogate encodes as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace shared {

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace shared
