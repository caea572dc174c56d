// The one credentials text that a page stores for the panel host to send to
// the panel server. At rest it is protected for the current user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halden::exchange {

// Replaces the stored credentials. When the text cannot be protected nothing
// is kept: neither the new credentials in the clear nor the old ones.
void StoreCredentials(std::wstring_view credentials);
void ClearCredentials();

// The credentials text (Base64 of the scrambled credentials), unprotected; a
// file that does not unprotect is taken as the text itself, so files written
// before protection are still read. Nothing when there is no file.
std::optional<std::string> ReadCredentialsText();

}  // namespace halden::exchange
