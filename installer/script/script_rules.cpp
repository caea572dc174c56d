#include "installer/script/script_rules.h"

#include <algorithm>
#include <cstdint>

#include "installer/texts/builtin_text.h"
#include "shared/ascii_case.h"
#include "shared/leading_integer.h"

namespace installer::script {

std::string ScriptPathFor(std::string_view executablePath) {
    std::size_t slash = executablePath.rfind('\\');
    std::string folder(slash == std::string_view::npos ? std::string_view()
                                                       : executablePath.substr(0, slash + 1));
    return folder + "install.ini";
}

std::vector<std::string> SplitKeyList(std::string_view list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\0', start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start) names.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

int ParseLeadingInteger(std::string_view value) {
    return shared::LeadingInteger(value, shared::IntegerOverflow::kWrap,
                                  shared::LeadingBlanks::kSpacesAndTabs);
}

bool IsSwitchInForce(SwitchKind kind, int value) {
    return kind == SwitchKind::ExactlyOne ? value == 1 : value != 0;
}

std::u16string ResolveText(std::u16string_view scriptValue, std::string_view languageName,
                           std::string_view key, std::u16string_view englishDefault) {
    if (scriptValue.empty()) return {};
    if (!shared::EqualsIgnoringAsciiCase(scriptValue, kTextPlaceholder)) {
        return TildesToLineBreaks(std::u16string(scriptValue));
    }
    std::optional<std::u16string_view> builtIn = texts::BuiltInText(languageName, key);
    return TildesToLineBreaks(std::u16string(builtIn ? *builtIn : englishDefault));
}

std::u16string TildesToLineBreaks(std::u16string text) {
    std::replace(text.begin(), text.end(), u'~', u'\r');
    return text;
}

}  // namespace installer::script
