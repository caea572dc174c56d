#include "dll/core/win/library_pin.h"

#include <atomic>

namespace halden {
namespace {

std::atomic<HMODULE> g_module{nullptr};
std::atomic<bool> g_pinned{false};

}  // namespace

HMODULE ThisModule() noexcept {
    return g_module.load();
}
void SetThisModule(HMODULE module) noexcept {
    g_module.store(module);
}

bool PinModuleForProcessLifetime(HMODULE module) noexcept {
    HMODULE pinned = nullptr;
    return ::GetModuleHandleExW(
               GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
               reinterpret_cast<LPCWSTR>(module), &pinned) != FALSE;
}

bool PinLibrary() noexcept {
    if (g_pinned.load()) return true;
    HMODULE module = ThisModule();
    if (!module) return false;
    wchar_t path[MAX_PATH + 1] = {};
    DWORD length = ::GetModuleFileNameW(module, path, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return false;
    // This reference is never given back: it is what keeps the code mapped.
    if (!::LoadLibraryW(path)) return false;
    g_pinned.store(true);
    return true;
}

bool IsLibraryPinned() noexcept {
    return g_pinned.load();
}

}  // namespace halden
