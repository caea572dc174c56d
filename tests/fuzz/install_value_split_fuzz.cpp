// [Install] values come from a package's script. Any bytes must split
// without faults, and the fields must be pieces of the value as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "installer/engine/install_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t cut = bytes.find('\n');
    std::string_view key = bytes.substr(0, cut);
    std::string_view value = cut == std::string_view::npos ? "" : bytes.substr(cut + 1);
    auto entry = installer::engine::SplitInstallValue(key, value);
    if (entry.destination.find(',') != std::string::npos) std::abort();
    if (value.substr(0, entry.destination.size()) != entry.destination) std::abort();
    if (entry.targetName != key && value.find(entry.targetName) == std::string_view::npos) {
        std::abort();
    }
    installer::engine::ClassifyDestination(entry.destination);
    return 0;
}
