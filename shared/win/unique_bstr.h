#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string_view>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct BstrTraits {
    using Value = BSTR;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::SysFreeString(v); }
};
using UniqueBstr = UniqueResource<BstrTraits>;

inline UniqueBstr MakeBstr(std::wstring_view text) {
    return UniqueBstr(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

inline std::wstring_view ViewOf(BSTR text) {
    return text ? std::wstring_view(text, ::SysStringLen(text)) : std::wstring_view();
}

}  // namespace shared::win
