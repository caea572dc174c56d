// Icons that the caller created or extracted (ExtractIcon, CreateIcon...),
// given back with DestroyIcon. Shared icons from LoadIcon are never owned.
#pragma once

#include <windows.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct IconTraits {
    using Value = HICON;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::DestroyIcon(v); }
};
using UniqueIcon = UniqueResource<IconTraits>;

}  // namespace shared::win
