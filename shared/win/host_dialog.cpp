#include "shared/win/host_dialog.h"

#include "shared/win/browser_host.h"

namespace shared::win {
namespace {

HINSTANCE ReadyModule(HINSTANCE module) {
    if (!module) module = HostModule();
    if (!RegisterControlHostClass(module)) {
        ::SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return nullptr;
    }
    return module;
}

}  // namespace

INT_PTR RunHostDialog(HINSTANCE module, const wchar_t* templateName, HWND owner, DLGPROC procedure,
                      LPARAM parameter) {
    HINSTANCE ready = ReadyModule(module);
    if (!ready) return -1;
    return ::DialogBoxParamW(ready, templateName, owner, procedure, parameter);
}

INT_PTR RunHostDialogIndirect(HINSTANCE module, const DLGTEMPLATE* dialog, HWND owner,
                              DLGPROC procedure, LPARAM parameter) {
    HINSTANCE ready = ReadyModule(module);
    if (!ready || !dialog) return -1;
    return ::DialogBoxIndirectParamW(ready, dialog, owner, procedure, parameter);
}

HWND CreateHostDialog(HINSTANCE module, const wchar_t* templateName, HWND owner, DLGPROC procedure,
                      LPARAM parameter) {
    HINSTANCE ready = ReadyModule(module);
    if (!ready) return nullptr;
    return ::CreateDialogParamW(ready, templateName, owner, procedure, parameter);
}

HWND CreateHostDialogIndirect(HINSTANCE module, const DLGTEMPLATE* dialog, HWND owner,
                              DLGPROC procedure, LPARAM parameter) {
    HINSTANCE ready = ReadyModule(module);
    if (!ready || !dialog) return nullptr;
    return ::CreateDialogIndirectParamW(ready, dialog, owner, procedure, parameter);
}

ComPtr<IUnknown> GetDialogControl(HWND dialog, int id) {
    HWND item = ::GetDlgItem(dialog, id);
    return item ? GetHostedControl(item) : nullptr;
}

}  // namespace shared::win
