#include "installer/texts/language_rules.h"

namespace installer::texts {

std::string_view LanguageForUiLanguage(std::uint16_t languageId) {
    switch (languageId & 0x3FF) {
        case 0x01:
            return "Arabic";
        case 0x04:
            return "Chinese (Simplified)";
        case 0x07:
            return "German";
        case 0x11:
            return "Japanese";
        case 0x19:
            return "Russian";
        case 0x1F:
            return "Turkish";
        default:
            return "English";
    }
}

std::string LanguageFromSetting(std::string_view storedBytes) {
    std::string_view text = storedBytes.substr(0, storedBytes.find('\0'));
    return std::string(text.substr(0, kLanguageSettingLimit));
}

}  // namespace installer::texts
