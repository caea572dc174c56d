#include "dll/navigator/win/navigator_tree.h"

#include <string_view>

#include "dll/core/win/terminal_windows.h"
#include "dll/navigator/navigator_rules.h"
#include "shared/ascii_case.h"

namespace halden::navigator {
namespace {

bool IsTreeClass(HWND window) {
    wchar_t buffer[32] = {};
    std::u16string_view name = ReadWindowClassName(window, buffer);
    return shared::EqualsIgnoringAsciiCase(name, std::u16string_view(u"SysTreeView32"));
}

HTREEITEM NextItem(HWND tree, UINT relation, HTREEITEM item) noexcept {
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

}  // namespace

HWND MainWindowFor(HWND window) noexcept {
    if (!window) return MainWindow();
    return ::GetAncestor(window, GA_ROOT);
}

HWND FindNavigatorTree(HWND main) noexcept {
    return FindDescendant(main, [](HWND window) {
        return ::GetDlgCtrlID(window) == kNavigatorTreeId &&
               ::GetDlgCtrlID(::GetParent(window)) == kNavigatorPaneId && IsTreeClass(window);
    });
}

std::intptr_t ItemData(HWND tree, HTREEITEM item) noexcept {
    TVITEMW query{};
    query.mask = TVIF_PARAM | TVIF_HANDLE;
    query.hItem = item;
    if (!::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query))) return 0;
    return static_cast<std::intptr_t>(query.lParam);
}

HTREEITEM FindItemByData(HWND tree, std::intptr_t data) noexcept {
    for (HTREEITEM top = NextItem(tree, TVGN_ROOT, nullptr); top;
         top = NextItem(tree, TVGN_NEXT, top)) {
        if (ItemData(tree, top) == data) return top;
        for (HTREEITEM child = NextItem(tree, TVGN_CHILD, top); child;
             child = NextItem(tree, TVGN_NEXT, child)) {
            if (ItemData(tree, child) == data) return child;
        }
    }
    return nullptr;
}

HTREEITEM FindTopLevelItem(HWND tree, const std::wstring& text) {
    std::wstring buffer(kItemTextLimit + 1, L'\0');
    for (HTREEITEM top = NextItem(tree, TVGN_ROOT, nullptr); top;
         top = NextItem(tree, TVGN_NEXT, top)) {
        TVITEMW query{};
        query.mask = TVIF_TEXT | TVIF_HANDLE;
        query.hItem = top;
        buffer[0] = L'\0';
        query.pszText = buffer.data();
        query.cchTextMax = int(buffer.size());
        if (!::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query))) continue;
        if (::lstrcmpiW(buffer.c_str(), text.c_str()) == 0) return top;
    }
    return nullptr;
}

HTREEITEM AppendItem(HWND tree, HTREEITEM parent, const std::wstring& text,
                     std::intptr_t data) noexcept {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    insert.item.lParam = static_cast<LPARAM>(data);
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void SetItemTextNarrow(HWND tree, HTREEITEM item, const std::string& text) noexcept {
    TVITEMA change{};
    change.mask = TVIF_TEXT | TVIF_HANDLE;
    change.hItem = item;
    change.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&change));
}

}  // namespace halden::navigator
