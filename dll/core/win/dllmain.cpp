#include <windows.h>

#include "dll/core/win/process_attach.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return halden::AttachToProcess(instance) ? TRUE : FALSE;
        case DLL_PROCESS_DETACH:
            halden::DetachFromProcess();
            return TRUE;
        default:
            return TRUE;
    }
}
