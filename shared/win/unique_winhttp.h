// WinHTTP session, connection and request handles (all HINTERNET).
#pragma once

#include <windows.h>
#include <winhttp.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct WinHttpTraits {
    using Value = HINTERNET;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::WinHttpCloseHandle(v); }
};
using UniqueWinHttp = UniqueResource<WinHttpTraits>;

}  // namespace shared::win
