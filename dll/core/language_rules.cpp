#include "dll/core/language_rules.h"

namespace halden {

std::string_view LanguageSettingsKeyForRootClass(std::optional<std::u16string_view> className) {
    if (!className || className->find(u"::4") != std::u16string_view::npos) {
        return kMetaTrader4SettingsKey;
    }
    return kMetaTrader5SettingsKey;
}

}  // namespace halden
