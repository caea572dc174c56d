// The terminal's Navigator tree as the entries use it. The tree belongs to
// the terminal's window thread; these calls send it tree-view messages from
// the calling thread.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "shared/procedure_guard.h"

namespace halden::navigator {

// The main window an export works on: the root ancestor of the given window,
// or the terminal's main window for null.
HWND MainWindowFor(HWND window) noexcept;

// The first descendant of `parent`, in the system's order, for which
// test(window) is true.
template <typename Test>
HWND FindDescendant(HWND parent, Test test) noexcept;

// The Navigator tree inside the main window: "SysTreeView32" with the
// terminal's id, in the pane with the pane's id.
HWND FindNavigatorTree(HWND main) noexcept;

// A top-level item, or a direct child of one, whose item data is `data`.
HTREEITEM FindItemByData(HWND tree, std::intptr_t data) noexcept;
// The first top-level item whose text equals `text` without regard to case.
HTREEITEM FindTopLevelItem(HWND tree, const std::wstring& text);

HTREEITEM AppendItem(HWND tree, HTREEITEM parent, const std::wstring& text,
                     std::intptr_t data) noexcept;
void SetItemTextNarrow(HWND tree, HTREEITEM item, const std::string& text) noexcept;
std::intptr_t ItemData(HWND tree, HTREEITEM item) noexcept;

// --- implementation of the template ---

template <typename Test>
struct DescendantSearch {
    Test* test;
    HWND found;
};

template <typename Test>
BOOL CALLBACK VisitDescendant(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<DescendantSearch<Test>*>(context);
    // A test that throws ends the search.
    return shared::GuardProcedure(BOOL{FALSE}, [&]() -> BOOL {
        if (!(*search->test)(window)) return TRUE;
        search->found = window;
        return FALSE;
    });
}

template <typename Test>
HWND FindDescendant(HWND parent, Test test) noexcept {
    if (!parent) return nullptr;
    DescendantSearch<Test> search{&test, nullptr};
    ::EnumChildWindows(parent, VisitDescendant<Test>, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace halden::navigator
