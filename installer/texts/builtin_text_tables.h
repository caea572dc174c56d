// The built-in translations as generated from their source tables by
// tools/generate_builtin_texts.py.
#pragma once

#include <cstddef>
#include <string_view>

namespace installer::texts::detail {

struct BuiltInEntry {
    std::string_view language;
    std::string_view key;
    std::u16string_view text;
};

extern const BuiltInEntry kBuiltInEntries[];
extern const std::size_t kBuiltInEntryCount;

}  // namespace installer::texts::detail
