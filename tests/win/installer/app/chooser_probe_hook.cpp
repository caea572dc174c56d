// The hook library that AnswerFolderChooser places in the browser's process:
// on the probe message it selects the folder named by the atom in wParam
// (none: the computer) with the browser's own selection message.
#include <windows.h>
#include <shlobj.h>

#include "tests/win/installer/app/folder_chooser_driver.h"

extern "C" LRESULT CALLBACK FolderChooserProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT message = ::RegisterWindowMessageW(app_test::kChooserProbeMessage);
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call->message == message) {
            const ATOM atom = static_cast<ATOM>(call->wParam);
            if (atom) {
                wchar_t path[MAX_PATH] = {};
                if (::GlobalGetAtomNameW(atom, path, MAX_PATH)) {
                    ::SendMessageW(call->hwnd, BFFM_SETSELECTIONW, TRUE,
                                   reinterpret_cast<LPARAM>(path));
                }
            } else {
                PIDLIST_ABSOLUTE computer = nullptr;
                if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer))) {
                    ::SendMessageW(call->hwnd, BFFM_SETSELECTIONW, FALSE,
                                   reinterpret_cast<LPARAM>(computer));
                    ::CoTaskMemFree(computer);
                }
            }
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
