// The installer script ships with the package: its key lists and values are
// outside input. Splitting a key list and reading numbers and texts from it
// must hold for any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "installer/script/script_rules.h"

using namespace installer::script;

namespace {

void CheckKeyList(std::string_view list) {
    std::size_t cursor = 0;
    for (const std::string& name : SplitKeyList(list)) {
        // Every name is a whole, non-empty entry of the list, in order, and
        // ends at a separator or the end of the list.
        if (name.empty() || name.find('\0') != std::string::npos) std::abort();
        std::size_t at = list.find(name, cursor);
        if (at == std::string_view::npos || (at > 0 && list[at - 1] != '\0')) std::abort();
        std::size_t end = at + name.size();
        if (end < list.size() && list[end] != '\0') std::abort();
        cursor = end;
        ParseLeadingInteger(name);
    }
}

void CheckText(std::string_view bytes) {
    std::u16string value(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = char16_t(std::uint8_t(bytes[2 * i]) | (std::uint8_t(bytes[2 * i + 1]) << 8));
    }
    std::u16string text = ResolveText(value, "German", "Success", u"Done~");
    if (text.find(u'~') != std::u16string::npos) std::abort();
    if (value.empty() != text.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckKeyList(bytes);
    // Inputs are short; repeated, they make lists as long as big packages.
    if (!bytes.empty()) {
        std::string repeated;
        while (repeated.size() <= 10064) repeated += bytes;
        CheckKeyList(repeated);
    }
    ParseLeadingInteger(bytes);
    CheckText(bytes);
    return 0;
}
