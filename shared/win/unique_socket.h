// Winsock sockets.
#pragma once

#include <winsock2.h>

#include "shared/win/unique_resource.h"

namespace shared::win {

struct SocketTraits {
    using Value = SOCKET;
    static Value Invalid() { return INVALID_SOCKET; }
    static bool IsValid(Value v) { return v != INVALID_SOCKET; }
    static void Free(Value v) { ::closesocket(v); }
};
using UniqueSocket = UniqueResource<SocketTraits>;

}  // namespace shared::win
