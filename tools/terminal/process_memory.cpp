#include "tools/terminal/process_memory.h"

#include <windows.h>

#include <algorithm>

namespace standin {
namespace {

constexpr std::uintptr_t kPageSize = 4096;

// Asked of the memory manager first: Wine's ReadProcessMemory reads pages
// that the process itself may not touch.
bool PageIsReadable(std::uintptr_t address) {
    MEMORY_BASIC_INFORMATION info{};
    if (::VirtualQuery(reinterpret_cast<const void*>(address), &info, sizeof info) == 0) {
        return false;
    }
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY |
                                PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return info.State == MEM_COMMIT && (info.Protect & kReadable) != 0 &&
           (info.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0;
}

// Reads page by page, so that a text ending just before an unreadable page
// is still read whole.
template <typename Char>
std::optional<std::basic_string<Char>> ReadAt(std::uintptr_t address, std::size_t limit) {
    if (address == 0) return std::nullopt;
    std::basic_string<Char> text;
    HANDLE self = ::GetCurrentProcess();
    Char chunk[kPageSize / sizeof(Char)];
    while (text.size() < limit) {
        std::uintptr_t toPageEnd = kPageSize - address % kPageSize;
        // A character that straddles the page end is read on its own.
        std::size_t count = std::max<std::size_t>(toPageEnd / sizeof(Char), 1);
        count = std::min(count, limit - text.size());
        std::uintptr_t last = address + count * sizeof(Char) - 1;
        if (!PageIsReadable(address) || !PageIsReadable(last)) return std::nullopt;
        SIZE_T read = 0;
        if (!::ReadProcessMemory(self, reinterpret_cast<const void*>(address), chunk,
                                 count * sizeof(Char), &read) ||
            read != count * sizeof(Char)) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (chunk[i] == 0) return text;
            text += chunk[i];
        }
        address += count * sizeof(Char);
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
