// The current user's data protection, without any user interface: what one
// user protects on this machine only that user can read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden::exchange {

std::optional<std::string> ProtectForCurrentUser(std::string_view plain);
// Nothing when the bytes are not a blob this user can unprotect.
std::optional<std::string> UnprotectForCurrentUser(std::string_view protectedBytes);

}  // namespace halden::exchange
