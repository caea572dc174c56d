#include "tools/terminal/symbol_set_files.h"

#include <string_view>

#include "shared/utf8.h"

namespace standin {

std::vector<std::string> SymbolSetLinesUtf16(const std::string& bytes) {
    std::string_view data(bytes);
    if (data.substr(0, 2) == "\xFF\xFE") data.remove_prefix(2);
    std::u16string text(data.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = char16_t(static_cast<unsigned char>(data[2 * i]) |
                           (static_cast<unsigned char>(data[2 * i + 1]) << 8));
    }
    std::vector<std::string> lines;
    std::u16string_view rest(text);
    bool countLine = true;
    while (!rest.empty()) {
        std::size_t end = rest.find(u'\n');
        std::u16string_view line = rest.substr(0, end);
        rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        if (countLine) {
            countLine = false;
            continue;
        }
        if (!line.empty()) lines.push_back(shared::Utf16ToUtf8(line));
    }
    return lines;
}

}  // namespace standin
