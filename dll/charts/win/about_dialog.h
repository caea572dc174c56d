// The About box that replaces the terminal's own once the main window is
// customized: a sizeable dialog (template "ABOUTDLG") filled with a web
// browser that shows the page of the caller's choice.
#pragma once

#include <windows.h>

#include <string_view>

namespace halden::charts {

inline constexpr wchar_t kAboutDialogTemplate[] = L"ABOUTDLG";
inline constexpr char kContainerClassName[] = "TrelmActiveXContainer";
inline constexpr char kAboutContainerTitle[] = "About container";

// Modal, owned by `owner`, on the calling thread (the terminal's window
// thread). `address` is UTF-8.
void ShowAboutDialog(HWND owner, std::string_view address);

}  // namespace halden::charts
