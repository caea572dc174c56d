// WindowDimensions is written by pages and MQL4 programs. Any text must read
// without fault; a scale it gives always has a bottom above 0, and a marker
// placed on it stands inside the drawing area.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dll/charts/chart_marker_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::wstring text(size / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    const auto scale = halden::charts::ParseWindowDimensions(text);
    if (!scale) return 0;
    if (!(scale->bottom > 0)) std::abort();
    const double middle = scale->bottom / 2 + scale->top / 2;
    constexpr int kHeight = 400;
    if (auto top = halden::charts::MarkerTop(kHeight, *scale, middle, 4)) {
        if (*top < 0 || *top > kHeight) std::abort();
    }
    return 0;
}
