// Set files sit in a folder the user and other programs write to: reading
// either format must hold for any bytes, and a list written by the library
// must read back as its names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dll/symbols/symbol_set_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halden::symbols;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DecodeSetFileMT4(bytes);
    DecodeSetFileMT5(bytes);

    // The bytes as a page's list: whatever the names, they come back whole.
    std::u16string list(size / 2, u'\0');
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    }
    std::u16string expected;
    bool plain = true;
    for (auto name : SplitSymbolList(list)) {
        if (name.find_first_of(u"\r\n") != std::u16string_view::npos) plain = false;
        (expected += name) += u'\t';
    }
    if (plain && DecodeSetFileMT5(EncodeSetFileMT5(list)) != expected) std::abort();
    JoinSetList({list, list});
    SetNameOfFile(list);
    return 0;
}
