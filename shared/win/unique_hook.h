// Windows hooks set with SetWindowsHookEx.
#pragma once

#include <windows.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct HookTraits {
    using Value = HHOOK;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::UnhookWindowsHookEx(v); }
};
using UniqueHook = UniqueResource<HookTraits>;

}  // namespace shared::win
