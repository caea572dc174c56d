#include "installer/app/win/folder_chooser.h"

#include <shlobj.h>

#include "installer/app/win/localized_message.h"
#include "installer/discovery/win/copy_validity.h"
#include "installer/script/install_script.h"
#include "shared/win/unique_cotaskmem.h"

namespace installer::app {
namespace {

constexpr LocalizedText kNotMt4Caption{"NotMT4Caption", L"Not MetaTrader"};

void ShowNotMetaTrader(HWND owner, const InstallerState& state, std::wstring_view english) {
    ShowLocalizedMessage(owner, state, {"NotMT4", english}, kNotMt4Caption, MB_OK | MB_ICONWARNING);
}

}  // namespace

std::optional<std::string> ChooseCopyFolder(const InstallerState& state, HWND owner) {
    BROWSEINFOA browse{};
    browse.hwndOwner = nullptr;
    browse.pidlRoot = nullptr;
    browse.lpszTitle = kFolderChooserTitle;
    browse.ulFlags =
        BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
    shared::win::UniqueTaskMemory<ITEMIDLIST> chosen(::SHBrowseForFolderA(&browse));
    if (!chosen) return std::nullopt;

    char path[MAX_PATH] = {};
    if (!::SHGetPathFromIDListA(chosen.get(), path) || path[0] == '\0') {
        ShowNotMetaTrader(owner, state,
                          L"The selected folder is not the root directory of a copy of "
                          L"MetaTrader 4 (containing the terminal.exe application).");
        return std::nullopt;
    }
    const std::string folder(path);
    const bool valid = state.script.Read(script::keys::MT5)
                           ? installer::discovery::IsValidMt5Copy(state.script, folder)
                           : installer::discovery::IsValidMt4Copy(state.script, folder);
    if (valid) return folder;
    ShowNotMetaTrader(owner, state,
                      L"The selected folder is not the root directory of a copy of MetaTrader "
                      L"(containing the terminal.exe application).");
    return std::nullopt;
}

}  // namespace installer::app
