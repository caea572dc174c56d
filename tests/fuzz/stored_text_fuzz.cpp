// Settings files and the credentials file can be edited by anyone, and the
// names that pages pass in are outside input too: reading must hold for any
// bytes, and what reads back must store again as the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dll/exchange/path_rules.h"
#include "dll/exchange/stored_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halden::exchange;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string value = DecodeSettingFile(bytes);
    if (value.find('\0') != std::string::npos) std::abort();
    if (EncodeSettingValue(value) != bytes.substr(0, value.size())) std::abort();

    if (auto credentials = DecodeCredentialsText(bytes)) {
        if (credentials->find('\0') == std::string::npos &&
            EncodeCredentialsText(*credentials) != bytes) {
            std::abort();
        }
    }

    std::u16string wide(size / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i) {
        wide[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    }
    if (IsContainedRelativePath(wide) && wide.find(u"..\\") == 0) std::abort();
    if (IsSafeCleanupPrefix(wide) && wide.find(u'\\') != std::u16string::npos) std::abort();
    IsSettingsFileName(wide);
    return 0;
}
