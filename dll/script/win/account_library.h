// The outside account library, CIAccounts.dll, as one page script object uses
// it: loaded on the first sign-in and kept for the object's life, with the one
// connection the page has open.
//
// The library is looked for only beside Halden.dll and then in the terminal
// folder, each by its full path: the system's search order would also try the
// current folder, where anyone may have left a file of that name.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <string_view>
#include <vector>

#include "shared/win/unique_module.h"

namespace halden::script {

inline constexpr wchar_t kAccountLibraryName[] = L"CIAccounts.dll";

enum class AccountLogin : LONG {
    kSignedIn = 0,
    kNoLibrary = 1,
    kIncompleteLibrary = 2,
    kRefused = 3,
};

class AccountLibrary {
  public:
    AccountLibrary() = default;
    // Ends the connection before the library goes: its handle means nothing
    // once the library is unloaded.
    ~AccountLibrary();
    AccountLibrary(const AccountLibrary&) = delete;
    AccountLibrary& operator=(const AccountLibrary&) = delete;

    // Ends an open connection first; user name and password go as UTF-8.
    AccountLogin Login(std::wstring_view user, std::wstring_view password, LONG flags);
    // The connection's information, which the caller owns; kNoAccountInfo
    // without library or connection.
    BSTR Info();
    void Logout();

    // Where the library is looked for, in order.
    static std::vector<std::wstring> Candidates();

  private:
    using Connect = void*(__stdcall*)(const char* user, const char* password, LONG flags);
    using Free = void(__stdcall*)(void* connection);
    using CombinedInfo = BSTR(__stdcall*)(void* connection);

    bool Load();

    shared::win::UniqueModule module_;
    Connect connect_ = nullptr;
    Free free_ = nullptr;
    CombinedInfo info_ = nullptr;
    void* connection_ = nullptr;
};

}  // namespace halden::script
