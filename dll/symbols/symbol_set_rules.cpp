#include "dll/symbols/symbol_set_rules.h"

#include <cstdint>

#include "shared/utf8.h"

namespace halden::symbols {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16ByteOrderMark = "\xFF\xFE";

void AppendUtf16(std::string& bytes, std::u16string_view text) {
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
}

std::u16string Utf16FromBytes(std::string_view bytes) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return text;
}

// The lines after the first: LF-ended ones, and a last one without its LF.
std::size_t LinesAfter(std::u16string_view rest) {
    std::size_t lines = 0;
    for (char16_t c : rest) lines += c == u'\n';
    if (!rest.empty() && rest.back() != u'\n') ++lines;
    return lines;
}

// The count line our own writer puts first: digits whose value is the
// number of lines that follow. A symbol made only of digits, first in a
// file without a count, stays a symbol.
bool IsCountLine(std::u16string_view line, std::u16string_view rest) {
    if (line.empty() || line.size() > 9) return false;
    std::size_t value = 0;
    for (char16_t c : line) {
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + static_cast<std::size_t>(c - u'0');
    }
    return value == LinesAfter(rest);
}

}  // namespace

int ApplySetCommand(std::size_t number, bool metaTrader5) noexcept {
    return (metaTrader5 ? kApplySetCommandMT5 : kApplySetCommandMT4) + static_cast<int>(number);
}

bool NamesASet(std::u16string_view name) noexcept {
    return name.find_first_of(u"\\/:") == std::u16string_view::npos;
}

std::u16string_view SetNameOfFile(std::u16string_view fileName) noexcept {
    std::size_t dot = fileName.rfind(u'.');
    return dot == std::u16string_view::npos ? fileName : fileName.substr(0, dot);
}

std::vector<std::u16string_view> SplitSymbolList(std::u16string_view list) {
    std::vector<std::u16string_view> names;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t tab = list.find(u'\t', start);
        if (tab == std::u16string_view::npos) tab = list.size();
        names.push_back(list.substr(start, tab - start));
        start = tab + 1;
    }
    return names;
}

std::string EncodeSetFileMT4(std::u16string_view list) {
    std::string bytes;
    for (std::u16string_view name : SplitSymbolList(list)) {
        bytes += shared::Utf16ToUtf8(name);
        bytes += "\r\n";
    }
    return bytes;
}

std::string EncodeSetFileMT5(std::u16string_view list) {
    auto names = SplitSymbolList(list);
    std::string count = std::to_string(names.size());
    std::string bytes(kUtf16ByteOrderMark);
    AppendUtf16(bytes, std::u16string(count.begin(), count.end()));
    AppendUtf16(bytes, u"\n");
    for (std::u16string_view name : names) {
        AppendUtf16(bytes, name);
        AppendUtf16(bytes, u"\n");
    }
    return bytes;
}

std::u16string DecodeSetFileMT4(std::string_view bytes) {
    if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    std::u16string text = shared::Utf8ToUtf16(bytes);
    std::u16string names;
    names.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'\r') {
            names += u'\t';
        } else if (c != u'\n') {
            names += c;
        }
    }
    return names;
}

std::u16string DecodeSetFileMT5(std::string_view bytes) {
    if (bytes.substr(0, kUtf16ByteOrderMark.size()) == kUtf16ByteOrderMark) {
        bytes.remove_prefix(kUtf16ByteOrderMark.size());
    }
    std::u16string text = Utf16FromBytes(bytes);
    std::u16string_view rest(text);
    std::size_t firstEnd = rest.find(u'\n');
    if (firstEnd != std::u16string_view::npos) {
        std::u16string_view first = rest.substr(0, firstEnd);
        if (!first.empty() && first.back() == u'\r') first.remove_suffix(1);
        if (IsCountLine(first, rest.substr(firstEnd + 1))) rest.remove_prefix(firstEnd + 1);
    }
    std::u16string names;
    names.reserve(rest.size());
    for (char16_t c : rest) {
        if (c == u'\n') {
            names += u'\t';
        } else if (c != u'\r') {
            names += c;
        }
    }
    return names;
}

std::u16string JoinSetList(const std::vector<std::u16string>& names) {
    constexpr std::size_t kMaxChars = kSetListBufferChars - 1;  // and its terminating zero
    std::u16string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t separator = i == 0 ? 0 : 1;
        if (list.size() + separator + names[i].size() > kMaxChars) break;
        if (separator) list += u'\t';
        list += names[i];
    }
    return list;
}

}  // namespace halden::symbols
