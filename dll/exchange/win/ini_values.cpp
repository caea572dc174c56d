#include "dll/exchange/win/ini_values.h"

#include <windows.h>

#include <vector>

#include "dll/exchange/win/config_files.h"
#include "dll/exchange/path_rules.h"
#include "shared/win/text.h"

namespace halden::exchange {
namespace {

// The system reader stops at the first zero character of each argument.
std::wstring UpToFirstZero(std::wstring_view text) {
    return std::wstring(text.substr(0, text.find(L'\0')));
}

std::wstring ReadIniText(std::wstring_view fileName, std::wstring_view section,
                         std::wstring_view key, std::wstring_view defaultValue) {
    auto folder = TerminalFolder();
    std::wstring fallback = UpToFirstZero(defaultValue);
    if (!folder) return fallback;
    std::wstring path = *folder + L"\\" + UpToFirstZero(fileName);
    std::vector<wchar_t> buffer(kIniValueCapacity, L'\0');
    DWORD length = ::GetPrivateProfileStringW(UpToFirstZero(section).c_str(),
                                              UpToFirstZero(key).c_str(), fallback.c_str(),
                                              buffer.data(), DWORD(buffer.size()), path.c_str());
    return std::wstring(buffer.data(), length);
}

}  // namespace

std::string ReadIniValueUtf8(std::string_view fileName, std::string_view section,
                             std::string_view key, std::string_view defaultValue) {
    using shared::win::Utf8ToWide;
    return shared::win::WideToUtf8(ReadIniText(Utf8ToWide(fileName), Utf8ToWide(section),
                                               Utf8ToWide(key), Utf8ToWide(defaultValue)));
}

std::wstring ReadIniSettingForPage(std::wstring_view fileName, std::wstring_view section,
                                   std::wstring_view key, std::wstring_view defaultValue) {
    std::wstring name = UpToFirstZero(fileName);
    if (!IsContainedRelativePath({reinterpret_cast<const char16_t*>(name.data()), name.size()})) {
        return UpToFirstZero(defaultValue);
    }
    return ReadIniText(name, section, key, defaultValue);
}

}  // namespace halden::exchange
