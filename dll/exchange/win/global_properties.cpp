#include "dll/exchange/win/global_properties.h"

#include <mutex>
#include <unordered_set>

#include "dll/core/win/terminal_windows.h"
#include "dll/exchange/reserved_property_names.h"
#include "dll/exchange/win/property_locks.h"
#include "shared/win/unique_bstr.h"

namespace halden::exchange {
namespace {

// The main window is looked up before the lock is taken: nothing but property
// calls and string copies runs under it.
//
// The main window also carries properties that are not texts of this store:
// the library's own (saved window procedures, records) and the terminal's.
// Names come from pages, so an entry is read or freed only when the store
// allocated its value; any other value under that name is left alone, and the
// library's own names are refused before they reach the window.

using shared::win::UniqueBstr;

// Texts the store has put on a window and not yet freed; guarded by the store
// lock.
std::unordered_set<BSTR>& OwnedTexts() {
    static std::unordered_set<BSTR> texts;
    return texts;
}

UniqueBstr CopyOf(std::wstring_view value) {
    UniqueBstr copy(::SysAllocStringLen(value.data(), UINT(value.size())));
    if (!copy) throw std::bad_alloc();
    return copy;
}

BSTR EntryOf(HWND window, const std::wstring& name) {
    return static_cast<BSTR>(::GetPropW(window, name.c_str()));
}

bool IsOwned(BSTR text) {
    return OwnedTexts().count(text) != 0;
}

// Puts `fresh` (null clears) under the name; the owned set learns it first so
// that nothing can fail once the property points to it.
bool Store(HWND window, const std::wstring& name, UniqueBstr& fresh) {
    if (fresh) OwnedTexts().insert(fresh.get());
    if (!::SetPropW(window, name.c_str(), fresh.get())) {
        OwnedTexts().erase(fresh.get());
        return false;
    }
    fresh.release();
    return true;
}

}  // namespace

int SetGlobalProperty(std::wstring_view name, std::wstring_view value) {
    if (IsReservedPropertyName(name)) return 0;
    std::wstring key(name);
    UniqueBstr fresh = value.empty() ? UniqueBstr() : CopyOf(value);
    HWND window = MainWindow();
    if (!window) return 0;
    std::lock_guard lock(GlobalPropertyLock());
    BSTR previous = EntryOf(window, key);
    if (previous && !IsOwned(previous)) return 0;
    if (!Store(window, key, fresh)) return 0;
    // Freed only once the property no longer points to it.
    if (previous) {
        OwnedTexts().erase(previous);
        UniqueBstr previousText(previous);
    }
    return 1;
}

int SetGlobalPropertyIfBlank(std::wstring_view name, std::wstring_view value) {
    if (IsReservedPropertyName(name)) return 0;
    std::wstring key(name);
    UniqueBstr fresh = CopyOf(value);
    HWND window = MainWindow();
    if (!window) return 0;
    std::lock_guard lock(GlobalPropertyLock());
    if (EntryOf(window, key)) return 0;
    return Store(window, key, fresh) ? 1 : 0;
}

std::wstring GlobalPropertyText(std::wstring_view name) {
    std::wstring key(name);
    HWND window = MainWindow();
    if (!window) return {};
    std::lock_guard lock(GlobalPropertyLock());
    BSTR entry = EntryOf(window, key);
    if (!entry || !IsOwned(entry)) return {};
    return std::wstring(shared::win::ViewOf(entry));
}

}  // namespace halden::exchange
