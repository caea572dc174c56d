#include "tests/win/installer/app/copy_dialog_access.h"

namespace app_test {

test_support::DialogMatch CopyDialogMatch() {
    return {.textContains = L"Please choose where to install the software"};
}

std::vector<std::wstring> ListEntries(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, kCopyList);
    std::vector<std::wstring> entries;
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, i, 0);
        std::wstring text(length > 0 ? std::size_t(length) + 1 : 1, L'\0');
        const LRESULT copied =
            ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied > 0 ? std::size_t(copied) : 0);
        entries.push_back(text);
    }
    return entries;
}

std::vector<bool> ListSelection(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, kCopyList);
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    std::vector<bool> selected;
    for (LRESULT i = 0; i < count; ++i)
        selected.push_back(::SendMessageW(list, LB_GETSEL, i, 0) > 0);
    return selected;
}

void SelectEntry(HWND dialog, std::size_t index, bool selected) {
    ::SendDlgItemMessageW(dialog, kCopyList, LB_SETSEL, selected ? TRUE : FALSE, LPARAM(index));
}

int EntryIndex(HWND dialog, const std::wstring& text) {
    const std::vector<std::wstring> entries = ListEntries(dialog);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) return int(i);
    }
    return -1;
}

bool InstallEnabled(HWND dialog) {
    return ::IsWindowEnabled(::GetDlgItem(dialog, kInstallButton));
}

}  // namespace app_test
