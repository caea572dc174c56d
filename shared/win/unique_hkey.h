#pragma once

#include <windows.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct HkeyTraits {
    using Value = HKEY;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::RegCloseKey(v); }
};
using UniqueHkey = UniqueResource<HkeyTraits>;

}  // namespace shared::win
