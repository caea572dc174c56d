#pragma once

#include <windows.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct HwndTraits {
    using Value = HWND;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::DestroyWindow(v); }
};
using UniqueHwnd = UniqueResource<HwndTraits>;

}  // namespace shared::win
