// Dialogs whose templates carry control hosts: controls of the host class
// (browser_host.h) whose text names the control, usually a page address.
// The host class is registered for the template's module first, so the
// template's controls find it; afterwards each host's control is reached by
// its control id.
#pragma once

#include <windows.h>

#include "shared/win/com_ptr.h"

namespace shared::win {

// Modal; the dialog's result, or -1 when it could not be shown.
INT_PTR RunHostDialog(HINSTANCE module, const wchar_t* templateName, HWND owner, DLGPROC procedure,
                      LPARAM parameter);
INT_PTR RunHostDialogIndirect(HINSTANCE module, const DLGTEMPLATE* dialog, HWND owner,
                              DLGPROC procedure, LPARAM parameter);

// Modeless; the caller's message loop serves it (TranslateHostedAccelerator
// before IsDialogMessage gives the browser its keys).
HWND CreateHostDialog(HINSTANCE module, const wchar_t* templateName, HWND owner, DLGPROC procedure,
                      LPARAM parameter);
HWND CreateHostDialogIndirect(HINSTANCE module, const DLGTEMPLATE* dialog, HWND owner,
                              DLGPROC procedure, LPARAM parameter);

// The control hosted by the dialog's control `id`; none when there is no
// such control or it hosts nothing.
ComPtr<IUnknown> GetDialogControl(HWND dialog, int id);

}  // namespace shared::win
