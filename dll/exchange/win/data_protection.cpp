#include "dll/exchange/win/data_protection.h"

#include <windows.h>
#include <wincrypt.h>

#include "shared/win/unique_local.h"

namespace halden::exchange {
namespace {

std::optional<std::string> Apply(std::string_view input, bool protect) {
    DATA_BLOB in{DWORD(input.size()), reinterpret_cast<BYTE*>(const_cast<char*>(input.data()))};
    DATA_BLOB out{};
    BOOL ok = protect ? ::CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr,
                                           CRYPTPROTECT_UI_FORBIDDEN, &out)
                      : ::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr,
                                             CRYPTPROTECT_UI_FORBIDDEN, &out);
    shared::win::UniqueLocalMemory owner(out.pbData);
    if (!ok) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(out.pbData), out.cbData);
}

}  // namespace

std::optional<std::string> ProtectForCurrentUser(std::string_view plain) {
    return Apply(plain, true);
}

std::optional<std::string> UnprotectForCurrentUser(std::string_view protectedBytes) {
    return Apply(protectedBytes, false);
}

}  // namespace halden::exchange
