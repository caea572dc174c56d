// Log lines are read back by other processes. Any line must parse or be
// refused without a crash, and a parsed line must format to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/terminal/log_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    auto entry = standin::ParseLogLine(line);
    if (!entry) return 0;
    auto again = standin::ParseLogLine(standin::FormatLogLine(*entry));
    if (!again || !(*again == *entry)) std::abort();
    return 0;
}
