#include "installer/app/win/copy_dialog.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "installer/app/copy_selection_rules.h"
#include "installer/app/win/advert_pane.h"
#include "installer/app/win/app_module.h"
#include "installer/app/win/folder_chooser.h"
#include "installer/app/win/install_message_boxes.h"
#include "installer/app/win/localized_message.h"
#include "installer/discovery/copy_list.h"
#include "installer/discovery/win/copy_sources.h"
#include "installer/engine/win/settings_edits.h"
#include "installer/script/install_script.h"
#include "resources/tarnwick/app_resources.h"
#include "shared/procedure_guard.h"
#include "shared/win/text.h"
#include "shared/win/unique_gdi.h"
#include "shared/win/unique_icon.h"

namespace installer::app {
namespace {

struct CopyDialog {
    InstallerState* state = nullptr;
    shared::win::UniqueIcon icon;
    shared::win::UniqueFont titleFont;
    installer::discovery::CopyList found;
};

struct DialogText {
    int control;
    LocalizedText text;
};

constexpr DialogText kDialogTexts[] = {
    {IDC_INSTRUCTION,
     {"DialogText1",
      L"Please choose where to install the software. You can use the \"Find MetaTrader\" "
      L"button to select any copies of MetaTrader not already listed. Installation may fail "
      L"if you are updating files which are currently in use by active copies of MetaTrader."}},
    {IDC_COPY_FRAME, {"DialogText2", L"Choose copies of MetaTrader"}},
    {IDC_FIND_COPY, {"DialogText3", L"Find MetaTrader"}},
    {IDC_INSTALL, {"DialogText4", L"Install"}},
    {IDC_SELECT_ALL, {"DialogText5", L"Select all"}},
    {IDC_INVERT, {"DialogText6", L"Invert"}},
};

constexpr int kTitleFontHeight = 22;

// List entries are folder paths in the system code page; they are shown
// and taken back through that code page, so they come out as they went in.
std::vector<std::string> ListEntries(HWND list) {
    std::vector<std::string> entries;
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, i, 0);
        if (length < 0) {
            entries.emplace_back();
            continue;
        }
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        const LRESULT copied =
            ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
        entries.push_back(shared::win::WideToNarrow(text, shared::win::CodePage::kSystem));
    }
    return entries;
}

std::vector<bool> ListSelection(HWND list) {
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    std::vector<bool> selected(count < 0 ? 0 : static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < selected.size(); ++i) {
        selected[i] = ::SendMessageW(list, LB_GETSEL, i, 0) > 0;
    }
    return selected;
}

LRESULT AddEntry(HWND dialog, const std::string& text) {
    const std::wstring shown = shared::win::NarrowToWide(text, shared::win::CodePage::kSystem);
    const LRESULT index = ::SendDlgItemMessageW(dialog, IDC_COPY_LIST, LB_ADDSTRING, 0,
                                                reinterpret_cast<LPARAM>(shown.c_str()));
    ::EnableWindow(::GetDlgItem(dialog, IDC_INSTALL), TRUE);
    return index;
}

void SetPackageIcon(HWND dialog, CopyDialog& copyDialog) {
    const std::wstring path = AppFolder() + L"terminal.ico";
    HICON icon = ::ExtractIconW(AppModule(), path.c_str(), 0);
    // 1 means "not a file with icons".
    if (reinterpret_cast<UINT_PTR>(icon) <= 1) return;
    copyDialog.icon.reset(icon);
    ::SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SetPropW(dialog, kIconProperty, icon);
}

void SetTitleFont(HWND dialog, CopyDialog& copyDialog) {
    LOGFONTW font{};
    font.lfHeight = kTitleFontHeight;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = DEFAULT_CHARSET;
    copyDialog.titleFont.reset(::CreateFontIndirectW(&font));
    if (copyDialog.titleFont) {
        ::SendDlgItemMessageW(dialog, IDC_PACKAGE_TITLE, WM_SETFONT,
                              reinterpret_cast<WPARAM>(copyDialog.titleFont.get()), TRUE);
    }
}

void OpenDialog(HWND dialog, CopyDialog& copyDialog) {
    InstallerState& state = *copyDialog.state;
    ClearChosenCopies(state);
    ::SetPropW(dialog, kStateProperty, &state);

    const std::wstring caption = PackageCaption(state);
    ::SetWindowTextW(dialog, caption.c_str());
    ::SetDlgItemTextW(dialog, IDC_PACKAGE_TITLE, caption.c_str());
    for (const DialogText& item : kDialogTexts) {
        const std::wstring text = StateText(state, item.text.key, item.text.englishDefault);
        ::SetDlgItemTextW(dialog, item.control, text.c_str());
    }
    SetPackageIcon(dialog, copyDialog);
    SetTitleFont(dialog, copyDialog);

    const bool mt5Rules = state.script.Read(script::keys::MT5);
    installer::discovery::FillCopyList(
        state.script, mt5Rules, copyDialog.found,
        [dialog](const std::string& entry) { AddEntry(dialog, entry); });
    HWND list = ::GetDlgItem(dialog, IDC_COPY_LIST);
    if (::SendMessageW(list, LB_GETCOUNT, 0, 0) == 1) ::SendMessageW(list, LB_SETSEL, TRUE, 0);

    ShowAdvertPane(dialog, state);
}

void Install(HWND dialog, CopyDialog& copyDialog) {
    InstallerState& state = *copyDialog.state;
    HWND list = ::GetDlgItem(dialog, IDC_COPY_LIST);
    if (::SendMessageW(list, LB_GETSELCOUNT, 0, 0) <= 0) {
        ShowLocalizedMessage(
            dialog, state,
            {"MustSelect", L"Please select one or more copies of MetaTrader from the list"},
            {"MustSelectCaption", L"Select copy of MetaTrader"}, MB_OK | MB_ICONWARNING);
        return;
    }
    InstallMessageBoxes messages(dialog);
    if (!engine::ConfirmDllImportNotice(state.script, messages)) return;
    ClearChosenCopies(state);
    for (std::string& folder :
         SelectedCopyFolders(ListEntries(list), ListSelection(list), kMaxChosenCopies)) {
        AddChosenCopy(state, std::move(folder));
    }
    ::EndDialog(dialog, 1);
}

void FindCopy(HWND dialog, CopyDialog& copyDialog) {
    const auto folder = ChooseCopyFolder(*copyDialog.state, dialog);
    if (!folder) return;
    HWND list = ::GetDlgItem(dialog, IDC_COPY_LIST);
    // A folder added by hand is listed as chosen, without the found list's
    // normalising or duplicate check.
    if (const auto listed = FindEntry(ListEntries(list), *folder)) {
        ::SendMessageW(list, LB_SETSEL, TRUE, static_cast<LPARAM>(*listed));
        return;
    }
    const LRESULT index = AddEntry(dialog, *folder);
    if (index >= 0) ::SendMessageW(list, LB_SETSEL, TRUE, index);
}

void InvertSelection(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, IDC_COPY_LIST);
    const std::vector<bool> inverted = InvertedSelection(ListSelection(list));
    for (std::size_t i = 0; i < inverted.size(); ++i) {
        ::SendMessageW(list, LB_SETSEL, inverted[i] ? TRUE : FALSE, static_cast<LPARAM>(i));
    }
}

void DrawPackageIcon(HWND dialog, const DRAWITEMSTRUCT& item) {
    if (HICON icon = static_cast<HICON>(::GetPropW(dialog, kIconProperty))) {
        ::DrawIconEx(item.hDC, item.rcItem.left, item.rcItem.top, icon, 0, 0, 0, nullptr,
                     DI_NORMAL);
    }
}

bool Command(HWND dialog, CopyDialog& copyDialog, int id) {
    switch (id) {
        case IDC_INSTALL:
            Install(dialog, copyDialog);
            return true;
        case IDC_FIND_COPY:
            FindCopy(dialog, copyDialog);
            return true;
        case IDC_SELECT_ALL:
            ::SendDlgItemMessageW(dialog, IDC_COPY_LIST, LB_SETSEL, TRUE, -1);
            return true;
        case IDC_INVERT:
            InvertSelection(dialog);
            return true;
        case IDCANCEL:
            ::EndDialog(dialog, 0);
            return true;
    }
    return false;
}

INT_PTR CALLBACK CopyDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // A failure inside one command leaves the dialog as it was.
    return shared::GuardProcedure(INT_PTR{FALSE}, [&]() -> INT_PTR {
        if (message == WM_INITDIALOG) {
            auto* copyDialog = reinterpret_cast<CopyDialog*>(lParam);
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            OpenDialog(dialog, *copyDialog);
            return TRUE;
        }
        auto* copyDialog = reinterpret_cast<CopyDialog*>(::GetWindowLongPtrW(dialog, DWLP_USER));
        if (!copyDialog) return FALSE;
        switch (message) {
            case WM_COMMAND:
                return Command(dialog, *copyDialog, LOWORD(wParam)) ? TRUE : FALSE;
            case WM_DRAWITEM:
                if (wParam != IDC_PACKAGE_ICON) return FALSE;
                DrawPackageIcon(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
                return TRUE;
            case WM_DESTROY:
                ::RemovePropW(dialog, kStateProperty);
                ::RemovePropW(dialog, kIconProperty);
                return FALSE;
        }
        return FALSE;
    });
}

}  // namespace

int ShowCopySelectionDialog(InstallerState& state) {
    CopyDialog copyDialog;
    copyDialog.state = &state;
    const INT_PTR result =
        ::DialogBoxParamW(AppModule(), IDD_INSTALL_DIALOG, nullptr, CopyDialogProcedure,
                          reinterpret_cast<LPARAM>(&copyDialog));
    if (result != 1) ClearChosenCopies(state);
    return result == 1 ? 1 : 0;
}

}  // namespace installer::app
