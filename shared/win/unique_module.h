#pragma once

#include <windows.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct ModuleTraits {
    using Value = HMODULE;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::FreeLibrary(v); }
};
using UniqueModule = UniqueResource<ModuleTraits>;

}  // namespace shared::win
