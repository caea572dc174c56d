#include "tools/terminal/process_memory.h"

#include <windows.h>

namespace standin {
namespace {

// Reads one character at a time, so that a text ending just before an
// unreadable page is still read whole.
template <typename Char>
std::optional<std::basic_string<Char>> ReadAt(std::uintptr_t address, std::size_t limit) {
    if (address == 0) return std::nullopt;
    std::basic_string<Char> text;
    HANDLE self = ::GetCurrentProcess();
    for (std::size_t i = 0; i < limit; ++i) {
        Char c{};
        SIZE_T read = 0;
        const void* at = reinterpret_cast<const void*>(address + i * sizeof(Char));
        if (!::ReadProcessMemory(self, at, &c, sizeof c, &read) || read != sizeof c) {
            return std::nullopt;
        }
        if (c == 0) return text;
        text += c;
    }
    return text;  // cut at the limit
}

}  // namespace

std::optional<std::string> ReadNarrowAt(std::uintptr_t address, std::size_t limit) {
    return ReadAt<char>(address, limit);
}

std::optional<std::wstring> ReadWideAt(std::uintptr_t address, std::size_t limit) {
    return ReadAt<wchar_t>(address, limit);
}

}  // namespace standin
