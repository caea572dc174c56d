#include "dll/exchange/win/config_files.h"
#include "dll/navigator/win/navigator_entries.h"

#include <commctrl.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "dll/core/terminal_ids.h"
#include "dll/core/win/library_pin.h"
#include "dll/core/win/terminal_messages.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/navigator/navigator_rules.h"
#include "dll/navigator/property_names.h"
#include "dll/navigator/win/navigator_action.h"
#include "dll/navigator/win/navigator_state.h"
#include "dll/navigator/win/navigator_tree.h"
#include "shared/procedure_guard.h"
#include "shared/win/text.h"

namespace halden::navigator {
namespace {

std::wstring ResolveDisplayText(std::string_view name) {
    DisplayName kind = ClassifyDisplayName(name);
    switch (kind.kind) {
        case DisplayName::Kind::LiveChat:
            return std::wstring(kLiveChatText,
                                kLiveChatText + std::char_traits<char16_t>::length(kLiveChatText));
        case DisplayName::Kind::IniKey: {
            auto folder = exchange::TerminalFolder();
            if (!folder) return {};
            std::wstring file = *folder + L"\\languages\\terminalinfo.ini";
            std::wstring section = shared::win::AnsiToWide(kind.section);
            std::wstring key = shared::win::AnsiToWide(kind.key);
            std::wstring value(kItemTextLimit + 1, L'\0');
            DWORD length = ::GetPrivateProfileStringW(
                section.c_str(), key.c_str(), L"", value.data(), DWORD(value.size()), file.c_str());
            value.resize(length);
            return value;
        }
        case DisplayName::Kind::Plain:
            break;
    }
    return shared::win::AnsiToWide(name);
}

void InstallPaneProcedure(HWND pane) {
    if (!pane || HasWindowProperty(pane, property::kOldNavigatorParentWndProc)) return;
    PinLibrary();
    auto previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(pane, GWLP_WNDPROC));
    SetWindowPropertyTo(pane, property::kOldNavigatorParentWndProc, previous);
    ::SetWindowLongPtrA(pane, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NavigatorPaneProcedure));
}

}  // namespace

int AddEntry(HWND window, const char* nameText, std::int32_t id, const char* actionText) {
    std::string name = nameText ? nameText : "";
    std::string action = actionText ? actionText : "";
    std::lock_guard lock(NavigatorLock());
    EntryList& entries = Entries();
    if (entries.full()) return kListFull;
    // Item data 0 marks the group nodes and the terminal's own items: an
    // entry with it would take one of them over.
    if (id == 0) return kNoTree;
    HWND tree = FindNavigatorTree(MainWindowFor(window));
    if (!tree) return kNoTree;

    if (HTREEITEM existing = FindItemByData(tree, id)) {
        if (entries.ReplaceAction(id, std::move(action)) && !name.empty()) {
            SetItemTextNarrow(tree, existing, std::string(SplitGroup(std::string_view(name)).item));
        }
        return kAlreadyInTree;
    }

    if (!entries.Add(id, std::move(action))) return kListFull;
    std::wstring display = ResolveDisplayText(name);
    if (display.empty()) return kAdded;

    GroupedText<wchar_t> grouped = SplitGroup(std::wstring_view(display));
    HTREEITEM parent = nullptr;
    if (grouped.group) {
        std::wstring group(*grouped.group);
        parent = FindTopLevelItem(tree, group);
        if (!parent) parent = AppendItem(tree, nullptr, group, 0);
    }
    HTREEITEM item = AppendItem(tree, parent, std::wstring(grouped.item), id);
    entries.SetItem(id, reinterpret_cast<std::uintptr_t>(item));
    if (parent) ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));

    InstallPaneProcedure(::GetParent(tree));
    return kAdded;
}

int RemoveEntry(HWND window, std::int32_t id) {
    std::lock_guard lock(NavigatorLock());
    if (id == 0) return kInvalidId;
    if (!Entries().Remove(id)) return kNoSuchEntry;
    HWND tree = FindNavigatorTree(MainWindowFor(window));
    if (!tree) return kRemoved;
    if (HTREEITEM item = FindItemByData(tree, id)) {
        ::SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
    }
    return kRemoved;
}

LRESULT CALLBACK NavigatorPaneProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto previous = GetWindowPropertyAs<WNDPROC>(window, property::kOldNavigatorParentWndProc);
    auto forward = [&] {
        return previous ? ::CallWindowProcA(previous, window, message, wParam, lParam)
                        : ::DefWindowProcA(window, message, wParam, lParam);
    };
    if (!previous) return forward();
    return shared::GuardProcedure(forward, [&]() -> LRESULT {
        if (message != WM_NOTIFY || !lParam) return forward();
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code != UINT(NM_DBLCLK) || header->idFrom != UINT_PTR(kNavigatorTreeId)) {
            return forward();
        }
        HWND tree = header->hwndFrom;
        auto item =
            reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        if (!item) return forward();
        auto id = static_cast<std::int32_t>(ItemData(tree, item));
        if (id == 0) return forward();
        auto action = Entries().ActionOf(id);
        if (!action) return forward();
        StartAction(std::move(action));
        return 0;
    });
}

}  // namespace halden::navigator
