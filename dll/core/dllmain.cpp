#include <windows.h>

namespace {
HMODULE g_module = nullptr;
}

namespace halden {
HMODULE ThisModule() { return g_module; }
}  // namespace halden

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) g_module = instance;
    return TRUE;
}
