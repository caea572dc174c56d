#include "dll/exchange/win/panel_properties.h"

#include <mutex>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "dll/exchange/panel_exchange_rules.h"
#include "dll/exchange/win/property_locks.h"
#include "shared/win/unique_bstr.h"

namespace halden::exchange {
namespace {

// Nothing but property calls and string copies run under the store lock.

using shared::win::UniqueBstr;

// Texts the store has put on a window and not yet freed; guarded by the store
// lock. A frame window destroyed with entries takes its properties with it;
// their texts stay allocated (and listed), as the entries' lifetime is the
// window's.
std::unordered_set<BSTR>& OwnedTexts() {
    static std::unordered_set<BSTR> texts;
    return texts;
}

bool IsOwned(BSTR text) {
    return OwnedTexts().count(text) != 0;
}

BSTR EntryOf(HWND frame, const std::wstring& name) {
    return static_cast<BSTR>(::GetPropW(frame, name.c_str()));
}

BOOL CALLBACK CountEntry(HWND, LPWSTR, HANDLE value, ULONG_PTR count) noexcept {
    if (IsOwned(static_cast<BSTR>(value))) ++*reinterpret_cast<std::size_t*>(count);
    return TRUE;
}

// Entries per frame window as the store last knew them; guarded by the store
// lock. A window destroyed with entries, or a handle value used again, leaves
// a count too high, never too low, so it is checked against the window itself
// (which enumerates its properties) only when it reaches the bound.
std::unordered_map<HWND, std::size_t>& EntryCounts() {
    static std::unordered_map<HWND, std::size_t> counts;
    return counts;
}

bool HasRoomForName(HWND frame) {
    std::size_t& count = EntryCounts()[frame];
    if (count < kMaxPanelPropertyNames) return true;
    count = 0;
    ::EnumPropsExW(frame, CountEntry, reinterpret_cast<LPARAM>(&count));
    return count < kMaxPanelPropertyNames;
}

void NameRemoved(HWND frame) {
    auto found = EntryCounts().find(frame);
    if (found == EntryCounts().end()) return;
    if (found->second > 1) {
        --found->second;
    } else {
        EntryCounts().erase(found);
    }
}

}  // namespace

int SetPanelProperty(HWND frame, std::wstring_view name, std::wstring_view value) {
    if (!frame || !IsPanelEntryName(name)) return 0;
    std::wstring key(name);
    UniqueBstr fresh;
    if (!value.empty()) {
        fresh = shared::win::MakeBstr(value);
        if (!fresh) throw std::bad_alloc();
    }
    UniqueBstr previous;  // freed once the lock is released
    {
        std::lock_guard lock(PanelPropertyLock());
        BSTR held = EntryOf(frame, key);
        if (held && !IsOwned(held)) return 0;
        if (!fresh) {
            if (!held) return 1;
            ::RemovePropW(frame, key.c_str());
            NameRemoved(frame);
        } else {
            if (!held && !HasRoomForName(frame)) return 0;
            // Listed first, so that nothing can fail once the window points to it.
            OwnedTexts().insert(fresh.get());
            if (!::SetPropW(frame, key.c_str(), fresh.get())) {
                OwnedTexts().erase(fresh.get());
                return 0;
            }
            fresh.release();
            if (!held) ++EntryCounts()[frame];
        }
        if (held) {
            OwnedTexts().erase(held);
            previous.reset(held);
        }
    }
    return 1;
}

std::wstring PanelPropertyText(HWND frame, std::wstring_view name) {
    if (!frame || !IsPanelEntryName(name)) return {};
    std::wstring key(name);
    std::lock_guard lock(PanelPropertyLock());
    BSTR entry = EntryOf(frame, key);
    if (!entry || !IsOwned(entry)) return {};
    return std::wstring(shared::win::ViewOf(entry));
}

}  // namespace halden::exchange
