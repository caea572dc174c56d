#include "dll/exchange/win/interface_language.h"

#include "dll/core/language_rules.h"
#include "dll/core/terminal_mode.h"
#include "dll/exchange/win/global_properties.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "shared/win/unique_hkey.h"

namespace halden {
namespace {

constexpr DWORD kLanguageCapacity = 100;  // bytes or characters, terminator included

std::wstring Widen(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

std::string FromDataFolderSettings() {
    auto folder = shared::win::DataFolder();
    if (!folder) return {};
    std::wstring path = *folder + L"config\\terminal.ini";
    wchar_t language[kLanguageCapacity] = {};
    DWORD length = ::GetPrivateProfileStringW(L"Settings", L"Language", L"", language,
                                              kLanguageCapacity, path.c_str());
    return shared::win::WideToUtf8({language, length});
}

std::optional<std::u16string> RootClassName(HWND window) {
    HWND root = ::GetAncestor(window, GA_ROOT);
    if (!root) return std::nullopt;
    wchar_t name[kLanguageCapacity] = {};
    int length = ::GetClassNameW(root, name, kLanguageCapacity);
    if (length <= 0) return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(name), std::size_t(length));
}

std::string FromRegistry(HWND window) {
    auto root = RootClassName(window);
    std::string_view keyName = LanguageSettingsKeyForRootClass(
        root ? std::optional<std::u16string_view>(*root) : std::nullopt);
    shared::win::UniqueHkey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Widen(keyName).c_str(), 0, KEY_QUERY_VALUE,
                        key.receive()) != ERROR_SUCCESS) {
        return {};
    }
    char language[kLanguageCapacity] = {};
    DWORD size = kLanguageCapacity - 1;
    if (::RegQueryValueExA(key.get(), "Language", nullptr, nullptr,
                           reinterpret_cast<BYTE*>(language), &size) != ERROR_SUCCESS) {
        return {};
    }
    return std::string(language);  // up to the terminator the value may or may not hold
}

}  // namespace

InterfaceLanguageText InterfaceLanguage(HWND window) {
    std::wstring imposed = exchange::GlobalPropertyText(Widen(kLanguageOverrideProperty));
    if (!imposed.empty()) return {shared::win::WideToUtf8(imposed), false};
    if (IsMetaTrader5Mode()) return {FromDataFolderSettings(), false};
    return {FromRegistry(window), true};
}

}  // namespace halden
