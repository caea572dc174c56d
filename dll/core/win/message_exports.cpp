// A message box for MQL4 programs; blocks the calling program until the user
// answers.
#include <windows.h>

#include "shared/export_guard.h"

extern "C" {

// Narrow texts in the ANSI code page; `type` is the message-box style.
int __stdcall RestartPrompt(const char* text, const char* caption, int type) {
    return shared::GuardExport(0, [&] {
        return ::MessageBoxA(nullptr, text ? text : "", caption ? caption : "", UINT(type));
    });
}

}  // extern "C"
