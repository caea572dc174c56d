#include "installer/app/win/shell_open.h"

#include <windows.h>
#include <shellapi.h>

#include <utility>

namespace installer::app {
namespace {

ShellOpener& CurrentOpener() {
    static ShellOpener opener;
    return opener;
}

}  // namespace

void OpenWithShell(const std::wstring& url) {
    if (const ShellOpener& opener = CurrentOpener()) {
        opener(url);
        return;
    }
    ::ShellExecuteW(nullptr, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

ShellOpener ReplaceShellOpener(ShellOpener opener) {
    return std::exchange(CurrentOpener(), std::move(opener));
}

}  // namespace installer::app
