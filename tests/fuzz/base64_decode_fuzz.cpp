// Stored settings and credentials are Base64 text read back from files that
// anyone may edit: decoding must hold for any bytes, and what decodes must
// encode back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shared/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = shared::Base64Decode(text);
    if (decoded && shared::Base64Encode(decoded->data(), decoded->size()) != text) std::abort();
    auto again = shared::Base64Decode(shared::Base64Encode(data, size));
    if (!again || again->size() != size || !std::equal(again->begin(), again->end(), data)) {
        std::abort();
    }
    return 0;
}
