#include "dll/exchange/win/credentials_store.h"

#include <windows.h>

#include "dll/exchange/win/data_protection.h"
#include "dll/exchange/win/config_files.h"
#include "dll/exchange/stored_text.h"
#include "shared/win/text.h"

namespace halden::exchange {
namespace {

constexpr std::wstring_view kCredentialsFileName = L"trelmconnect.dat";

}  // namespace

void StoreCredentials(std::wstring_view credentials) {
    auto path = ConfigFilePath(kCredentialsFileName);
    if (!path) return;
    auto protectedText =
        ProtectForCurrentUser(EncodeCredentialsText(shared::win::WideToAnsi(credentials)));
    if (!protectedText) {
        ::DeleteFileW(path->c_str());
        return;
    }
    ReplaceFileBytes(*path, *protectedText);
}

void ClearCredentials() {
    if (auto path = ConfigFilePath(kCredentialsFileName)) ::DeleteFileW(path->c_str());
}

std::optional<std::string> ReadCredentialsText() {
    auto path = ConfigFilePath(kCredentialsFileName);
    if (!path) return std::nullopt;
    auto stored = ReadFileBytes(*path);
    if (!stored) return std::nullopt;
    if (auto text = UnprotectForCurrentUser(*stored)) return text;
    return stored;
}

}  // namespace halden::exchange
