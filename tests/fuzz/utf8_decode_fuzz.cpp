// UTF-8 arrives from pages and servers. Decoding any bytes must give
// well-formed UTF-16, and well-formed text must survive a round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shared/utf8.h"

namespace {

bool IsWellFormed(const std::u16string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string wide = shared::Utf8ToUtf16(bytes);
    if (!IsWellFormed(wide)) std::abort();
    if (shared::Utf8ToUtf16(shared::Utf16ToUtf8(wide)) != wide) std::abort();
    return 0;
}
