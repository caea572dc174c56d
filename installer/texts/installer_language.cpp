#include "installer/texts/installer_language.h"

#include <windows.h>

#include <algorithm>

#include <vector>

#include "installer/script/install_script.h"
#include "installer/texts/language_rules.h"
#include "shared/win/unique_hkey.h"

namespace installer::texts {
namespace {

// The language MetaTrader 4 itself was set to.
std::string MetaTrader4LanguageSetting() {
    shared::win::UniqueHkey key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\MetaQuotes Software\\MetaTrader 4\\Settings",
                        0, KEY_QUERY_VALUE, key.receive()) != ERROR_SUCCESS) {
        return {};
    }
    DWORD size = 0;
    if (::RegQueryValueExA(key.get(), "Language", nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    std::vector<BYTE> data(size + 1);
    size = DWORD(data.size());
    if (::RegQueryValueExA(key.get(), "Language", nullptr, nullptr, data.data(), &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    return LanguageFromSetting(std::string_view(reinterpret_cast<const char*>(data.data()),
                                                std::min<DWORD>(size, data.size())));
}

}  // namespace

std::string ChooseLanguage(const script::InstallScript& script) {
    if (script.Read(script::keys::MT5)) {
        return std::string(LanguageForUiLanguage(::GetUserDefaultUILanguage()));
    }
    return MetaTrader4LanguageSetting();
}

}  // namespace installer::texts
