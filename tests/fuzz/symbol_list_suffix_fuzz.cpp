// A symbol list belongs to the terminal and may be damaged or truncated. The
// suffix must never come from outside the twelve name bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "installer/engine/chart_fixup_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto suffix = installer::engine::SymbolSuffixFromList(bytes);
    if (!suffix) return 0;
    if (size < 128 || suffix->size() > 6) std::abort();
    if (bytes.substr(10, suffix->size()) != *suffix) std::abort();
    // The suffix goes into a chart line: no control character may come along.
    for (char c : *suffix) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') std::abort();
    }
    return 0;
}
