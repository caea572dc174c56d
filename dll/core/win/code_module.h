// The module whose code is running: Halden.dll inside the DLL, the program
// itself where the same sources are linked into a test.
#pragma once

#include <windows.h>

namespace halden {

inline HMODULE CodeModule() {
    static const char marker = 0;
    HMODULE module = nullptr;
    ::GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&marker), &module);
    return module;
}

}  // namespace halden
