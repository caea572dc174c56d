#include "installer/texts/builtin_text.h"

#include <algorithm>

#include "installer/texts/builtin_text_tables.h"
#include "shared/ascii_case.h"

namespace installer::texts {

std::optional<std::u16string_view> BuiltInText(std::string_view languageName,
                                               std::string_view key) {
    const detail::BuiltInEntry* end = detail::kBuiltInEntries + detail::kBuiltInEntryCount;
    const detail::BuiltInEntry* found =
        std::find_if(detail::kBuiltInEntries, end, [&](const detail::BuiltInEntry& entry) {
            return shared::EqualsIgnoringAsciiCase(entry.language, languageName) &&
                   shared::EqualsIgnoringAsciiCase(entry.key, key);
        });
    if (found == end) return std::nullopt;
    return found->text;
}

}  // namespace installer::texts
