// SetProperty's value: a "!file:" hand-over name and the file's contents.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dll/exchange/panel_exchange_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto file = halden::exchange::HandOverFileName(text)) {
        if (file->size() + halden::exchange::kFileValuePrefix.size() != text.size())
            __builtin_trap();
    }
    std::string_view value = halden::exchange::HandOverValue(text);
    if (value.size() > text.size() || value.find('\0') != std::string_view::npos) __builtin_trap();
    std::wstring name(text.begin(), text.end());
    (void)halden::exchange::IsPanelEntryName(name);
    return 0;
}
