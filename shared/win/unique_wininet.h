// WinINet internet, connection and request handles (all HINTERNET). Not to
// be included beside winhttp.h: the two headers clash.
#pragma once

#include <windows.h>
#include <wininet.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct WinInetTraits {
    using Value = HINTERNET;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::InternetCloseHandle(v); }
};
using UniqueWinInet = UniqueResource<WinInetTraits>;

}  // namespace shared::win
