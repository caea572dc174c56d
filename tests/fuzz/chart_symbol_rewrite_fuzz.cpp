// Chart files are the terminal's text files. A rewrite keeps everything
// before the first symbol value's sixth character and from its line end on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "installer/engine/chart_fixup_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t suffixLength = data[0] % 8;
    if (suffixLength >= size) return 0;
    std::string_view suffix(reinterpret_cast<const char*>(data) + 1, suffixLength);
    std::string_view chart(reinterpret_cast<const char*>(data) + 1 + suffixLength,
                           size - 1 - suffixLength);
    auto rewritten = installer::engine::ChartWithSymbolSuffix(chart, suffix);
    // A profile name let through stays one folder below "profiles\".
    const std::string profile = installer::engine::LastProfileName(chart);
    if (installer::engine::IsSingleProfileFolderName(profile) &&
        (profile.find("..") != std::string::npos ||
         profile.find_first_of(std::string_view("\\/:\r\n\0", 6)) != std::string::npos)) {
        std::abort();
    }
    if (!rewritten) return 0;
    std::size_t head = chart.find("ymbol=") + 6 + 6;
    std::size_t tail = chart.find('\r', head - 6);
    if (rewritten->compare(0, head, chart.substr(0, head)) != 0) std::abort();
    if (rewritten->substr(head, suffix.size()) != suffix) std::abort();
    if (rewritten->substr(head + suffix.size()) != chart.substr(tail)) std::abort();
    return 0;
}
