// A library that nothing else keeps loaded, to watch whether pinning keeps it.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
