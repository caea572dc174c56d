// Memory that the shell or COM allocated with the task allocator and hands
// to the caller (item id lists from SHBrowseForFolder, strings from
// StringFromCLSID...).
#pragma once

#include <objbase.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

template <typename T>
struct TaskMemoryTraits {
    using Value = T*;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::CoTaskMemFree(const_cast<void*>(static_cast<const void*>(v))); }
};
template <typename T>
using UniqueTaskMemory = UniqueResource<TaskMemoryTraits<T>>;

}  // namespace shared::win
