#include "dll/exchange/global_properties.h"

#include <mutex>

#include "dll/exchange/store_window.h"
#include "shared/win/unique_bstr.h"

namespace halden::exchange {
namespace {

// The main window is looked up before the lock is taken: the lookup reads
// window titles, which may send messages to the terminal's window thread, and
// nothing but property calls and string copies may run under the lock.

using shared::win::UniqueBstr;

UniqueBstr CopyOf(std::wstring_view value) {
    UniqueBstr copy(::SysAllocStringLen(value.data(), UINT(value.size())));
    if (!copy) throw std::bad_alloc();
    return copy;
}

BSTR EntryOf(HWND window, const std::wstring& name) {
    return static_cast<BSTR>(::GetPropW(window, name.c_str()));
}

}  // namespace

int SetGlobalProperty(std::wstring_view name, std::wstring_view value) {
    std::wstring key(name);
    UniqueBstr fresh = value.empty() ? UniqueBstr() : CopyOf(value);
    HWND window = GlobalStoreWindow();
    if (!window) return 0;
    std::lock_guard lock(GlobalStoreLock());
    BSTR previous = EntryOf(window, key);
    // The old text is freed only once the property no longer points to it.
    if (!::SetPropW(window, key.c_str(), fresh.get())) return 0;
    fresh.release();
    UniqueBstr previousText(previous);
    return 1;
}

int SetGlobalPropertyIfBlank(std::wstring_view name, std::wstring_view value) {
    std::wstring key(name);
    UniqueBstr fresh = CopyOf(value);
    HWND window = GlobalStoreWindow();
    if (!window) return 0;
    std::lock_guard lock(GlobalStoreLock());
    if (EntryOf(window, key)) return 0;
    if (!::SetPropW(window, key.c_str(), fresh.get())) return 0;
    fresh.release();
    return 1;
}

std::wstring GlobalPropertyText(std::wstring_view name) {
    std::wstring key(name);
    HWND window = GlobalStoreWindow();
    if (!window) return {};
    std::lock_guard lock(GlobalStoreLock());
    return std::wstring(shared::win::ViewOf(EntryOf(window, key)));
}

}  // namespace halden::exchange
