#include "installer/texts/builtin_text.h"

#include <algorithm>

#include "installer/texts/builtin_text_tables.h"

namespace installer::texts {
namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

}  // namespace

std::optional<std::u16string_view> BuiltInText(std::string_view languageName,
                                               std::string_view key) {
    const detail::BuiltInEntry* end = detail::kBuiltInEntries + detail::kBuiltInEntryCount;
    const detail::BuiltInEntry* found =
        std::find_if(detail::kBuiltInEntries, end, [&](const detail::BuiltInEntry& entry) {
            return EqualsIgnoringAsciiCase(entry.language, languageName) &&
                   EqualsIgnoringAsciiCase(entry.key, key);
        });
    if (found == end) return std::nullopt;
    return found->text;
}

}  // namespace installer::texts
