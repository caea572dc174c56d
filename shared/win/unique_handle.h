// Kernel object handles. Both null and INVALID_HANDLE_VALUE mean "none".
#pragma once

#include <windows.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct HandleTraits {
    using Value = HANDLE;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr && v != INVALID_HANDLE_VALUE; }
    static void Free(Value v) { ::CloseHandle(v); }
};
using UniqueHandle = UniqueResource<HandleTraits>;

struct FindHandleTraits {
    using Value = HANDLE;
    static Value Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Value v) { return v != nullptr && v != INVALID_HANDLE_VALUE; }
    static void Free(Value v) { ::FindClose(v); }
};
using UniqueFindHandle = UniqueResource<FindHandleTraits>;

}  // namespace shared::win
