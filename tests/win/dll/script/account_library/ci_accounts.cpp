// A stand-in for the outside account library: connections are numbered,
// user "refused" is turned away, and every call is written down so that a
// test can read back what the page object did (CI_TestCalls). Built once
// complete and once without CI_Free (ACCOUNTS_WITHOUT_FREE).
#include <windows.h>
#include <oleauto.h>

#include <mutex>
#include <string>

namespace {

std::mutex g_lock;
std::string g_calls;
std::string g_users[64];
unsigned g_next = 0;

void Record(const std::string& line) {
    std::lock_guard guard(g_lock);
    g_calls += line + "\n";
}

}  // namespace

extern "C" {

__declspec(dllexport) void* __stdcall CI_Connect(const char* user, const char* password,
                                                 LONG flags) {
    std::string name = user ? user : "";
    Record("connect " + name + " " + (password ? password : "") + " " + std::to_string(flags));
    if (name == "refused") return nullptr;
    std::lock_guard guard(g_lock);
    unsigned number = ++g_next % 64;
    g_users[number] = name;
    return reinterpret_cast<void*>(static_cast<INT_PTR>(number));
}

#ifndef ACCOUNTS_WITHOUT_FREE
__declspec(dllexport) void __stdcall CI_Free(void* connection) {
    Record("free " + std::to_string(reinterpret_cast<INT_PTR>(connection)));
}
#endif

__declspec(dllexport) BSTR __stdcall CI_GetCombinedInfo(void* connection) {
    auto number = reinterpret_cast<INT_PTR>(connection);
    Record("info " + std::to_string(number));
    std::string text;
    {
        std::lock_guard guard(g_lock);
        text = std::to_string(number) + "|" + g_users[number % 64] + "|ok";
    }
    return ::SysAllocString(std::wstring(text.begin(), text.end()).c_str());
}

// Every call so far, one line each; reading does not clear them.
__declspec(dllexport) const char* __stdcall CI_TestCalls() {
    static std::string copy;
    std::lock_guard guard(g_lock);
    copy = g_calls;
    return copy.c_str();
}

}  // extern "C"
