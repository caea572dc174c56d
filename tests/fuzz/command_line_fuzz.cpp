// The installer's command line and list entries come from outside: the
// switch search and the entry split must accept any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "installer/app/copy_selection_rules.h"
#include "installer/app/server_switches.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::wstring wide;
    for (std::size_t i = 0; i + 1 < size; i += 2) wide += wchar_t(data[i] | (data[i + 1] << 8));
    (void)installer::app::FindServerSwitch(wide);
    const std::string narrow(reinterpret_cast<const char*>(data), size);
    const std::string folder = installer::app::CopyFolderOfEntry(narrow);
    if (folder.size() > narrow.size()) __builtin_trap();
    return 0;
}
