// Texts that pages hand to the terminal queries: a name to look for in a
// folder must never come back as a pattern or a path, and any address must
// take the redirect value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dll/script/terminal_queries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::wstring text(size / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    if (auto name = halden::script::LiteralNamePart(text)) {
        if (*name != text) std::abort();
        if (name->find_first_of(L"*?<>\"\\/:|") != std::wstring::npos) std::abort();
        if (name->find(L"..") != std::wstring::npos) std::abort();
    }
    std::wstring address = halden::script::RedirectAddress(text, "v");
    if (address.compare(0, text.size(), text) != 0) std::abort();
    std::wstring_view tail = std::wstring_view(address).substr(text.size());
    if (tail != L"?cred=v" && tail != L"&cred=v") std::abort();
    return 0;
}
