// The module whose code is running: the DLL or the program that this code is
// linked into (each links its own copy of shared/), or a test program built
// from the same sources. Found from an address inside it, so it needs no
// handle kept from start-up.
#pragma once

#include <windows.h>

namespace shared::win {

inline HMODULE CodeModule() {
    static const char marker = 0;
    HMODULE module = nullptr;
    ::GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&marker), &module);
    return module;
}

}  // namespace shared::win
