#include "dll/script/win/account_library.h"

#include "dll/exchange/win/config_files.h"
#include "dll/script/terminal_queries.h"
#include "shared/win/code_module.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "shared/win/unique_bstr.h"

namespace halden::script {
namespace {

std::wstring FolderOf(const std::wstring& path) {
    std::size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

template <typename Entry>
Entry EntryPoint(HMODULE module, const char* name) {
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

AccountLibrary::~AccountLibrary() {
    Logout();
}

std::vector<std::wstring> AccountLibrary::Candidates() {
    std::vector<std::wstring> paths;
    std::wstring own = FolderOf(shared::win::ModulePath(shared::win::CodeModule()));
    if (!own.empty()) paths.push_back(own + L'\\' + kAccountLibraryName);
    if (auto terminal = exchange::TerminalFolder(); terminal && *terminal != own) {
        paths.push_back(*terminal + L'\\' + kAccountLibraryName);
    }
    return paths;
}

bool AccountLibrary::Load() {
    for (const std::wstring& path : Candidates()) {
        // Full path; the library's own imports are looked for beside it.
        module_.reset(::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
        if (module_) return true;
    }
    return false;
}

AccountLogin AccountLibrary::Login(std::wstring_view user, std::wstring_view password, LONG flags) {
    std::string userText = shared::win::WideToUtf8(user);
    std::string passwordText = shared::win::WideToUtf8(password);
    if (!module_) {
        if (!Load()) return AccountLogin::kNoLibrary;
        connect_ = EntryPoint<Connect>(module_.get(), "CI_Connect");
        free_ = EntryPoint<Free>(module_.get(), "CI_Free");
        info_ = EntryPoint<CombinedInfo>(module_.get(), "CI_GetCombinedInfo");
        if (!connect_ || !free_ || !info_) {
            connect_ = nullptr;
            free_ = nullptr;
            info_ = nullptr;
            module_.reset();
            return AccountLogin::kIncompleteLibrary;
        }
    }
    Logout();
    connection_ = connect_(userText.c_str(), passwordText.c_str(), flags);
    return connection_ ? AccountLogin::kSignedIn : AccountLogin::kRefused;
}

BSTR AccountLibrary::Info() {
    if (!module_ || !connection_) return shared::win::MakeBstr(kNoAccountInfo).release();
    return info_(connection_);
}

void AccountLibrary::Logout() {
    if (!connection_) return;
    void* connection = connection_;
    connection_ = nullptr;
    free_(connection);
}

}  // namespace halden::script
