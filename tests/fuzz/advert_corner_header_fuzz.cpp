// The "corner" header comes from an advert server. Any value must parse, and
// the margins must always be those of one of the four corners.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dll/adverts/advert_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string value(size / 2, u'\0');
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    auto placement = halden::adverts::CornerFromHeader(value);
    if (value.empty() != !placement) std::abort();
    if (!placement) return 0;
    const int corner = placement->corner;
    const int known = corner >= 1 && corner <= 3 ? corner : 0;
    if (!(placement->margins == halden::adverts::MarginsForCorner(known))) std::abort();
    const auto rect = halden::adverts::PlaceImage(800, 600, 120, 60, placement->margins, corner);
    if (rect.right - rect.left != 120 || rect.bottom - rect.top != 60) std::abort();
    return 0;
}
