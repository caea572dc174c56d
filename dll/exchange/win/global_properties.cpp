#include "dll/exchange/win/global_properties.h"

#include <map>
#include <mutex>
#include <new>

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
//
// Every name on a window holds an atom of the desktop's table, which every
// program on the desktop shares and which is small; a cleared entry is
// therefore removed rather than set to 0, and the store holds at most
// kMaxEntries names at a time.

using shared::win::UniqueBstr;

struct Entry {
    HWND window;
    std::wstring name;
};

// Texts the store has put on a window and not yet freed, with where they
// are; guarded by the store lock. A node-based map: moving an entry to a new
// text allocates nothing, so nothing can fail once the window points to it.
using Entries = std::map<BSTR, Entry>;
Entries& OwnedEntries() {
    static Entries entries;
    return entries;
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
    return OwnedEntries().count(text) != 0;
}

void Forget(BSTR text) {
    OwnedEntries().erase(text);
    UniqueBstr freed(text);
}

// Entries whose window no longer points to their text (the window is gone, or
// someone else replaced the property) hold no atom; they make room.
void ForgetLostEntries() {
    Entries& entries = OwnedEntries();
    for (auto it = entries.begin(); it != entries.end();) {
        BSTR text = it->first;
        bool lost = EntryOf(it->second.window, it->second.name) != text;
        ++it;
        if (lost) Forget(text);
    }
}

bool RoomForAnotherName() {
    if (OwnedEntries().size() < kMaxGlobalPropertyNames) return true;
    ForgetLostEntries();
    return OwnedEntries().size() < kMaxGlobalPropertyNames;
}

// A name that is not an entry yet.
bool Add(HWND window, const std::wstring& name, UniqueBstr& fresh) {
    if (!RoomForAnotherName()) return false;
    auto [it, inserted] = OwnedEntries().emplace(fresh.get(), Entry{window, name});
    if (!::SetPropW(window, name.c_str(), fresh.get())) {
        OwnedEntries().erase(it);
        return false;
    }
    fresh.release();
    return true;
}

// An entry that holds `previous` takes `fresh` instead; the old text is freed
// once the window no longer points to it.
bool Replace(HWND window, const std::wstring& name, BSTR previous, UniqueBstr& fresh) {
    if (!::SetPropW(window, name.c_str(), fresh.get())) return false;
    Entries& entries = OwnedEntries();
    auto node = entries.extract(previous);
    node.key() = fresh.release();
    entries.insert(std::move(node));
    UniqueBstr freed(previous);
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
    if (!fresh) {
        // Cleared: the name goes, with its atom.
        if (previous) {
            ::RemovePropW(window, key.c_str());
            Forget(previous);
        }
        return 1;
    }
    bool stored = previous ? Replace(window, key, previous, fresh) : Add(window, key, fresh);
    return stored ? 1 : 0;
}

int SetGlobalPropertyIfBlank(std::wstring_view name, std::wstring_view value) {
    if (IsReservedPropertyName(name)) return 0;
    std::wstring key(name);
    UniqueBstr fresh = CopyOf(value);
    HWND window = MainWindow();
    if (!window) return 0;
    std::lock_guard lock(GlobalPropertyLock());
    if (EntryOf(window, key)) return 0;
    return Add(window, key, fresh) ? 1 : 0;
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
