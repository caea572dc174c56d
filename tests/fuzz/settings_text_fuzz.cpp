// A settings file beside a deliverable is read as it stands: any bytes parse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    shared::SettingsText settings(text);
    constexpr shared::SettingKey key{"Script", "NewWindowExceptions", "fallback"};
    for (const std::string& entry : settings.List(key)) {
        if (entry.empty()) __builtin_trap();
    }
    return 0;
}
