// Memory that a system call allocated with LocalAlloc and hands to the
// caller (CryptProtectData output, FormatMessage buffers...).
#pragma once

#include <windows.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct LocalMemoryTraits {
    using Value = void*;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::LocalFree(v); }
};
using UniqueLocalMemory = UniqueResource<LocalMemoryTraits>;

}  // namespace shared::win
