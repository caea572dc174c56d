#include "installer/engine/chart_fixup_rules.h"

#include "shared/ascii_case.h"

namespace installer::engine {
namespace {

constexpr std::size_t kPlainSymbolLength = 6;
constexpr std::size_t kFirstSymbolOffset = 4;
constexpr std::size_t kSymbolNameSize = 12;
// Without its first letter the key matches "Symbol=" and "symbol=" alike.
constexpr std::string_view kSymbolKeyTail = "ymbol=";

bool IsControlCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7f;
}

bool HoldsControlCharacter(std::string_view text) {
    for (char c : text) {
        if (IsControlCharacter(c)) return true;
    }
    return false;
}

}  // namespace

bool IsServerFolderName(std::wstring_view name) {
    return name != L"." && name != L".." && !shared::EqualsIgnoringAsciiCase(name, L"downloads");
}

std::optional<std::string> SymbolSuffixFromList(std::string_view firstBytes) {
    if (firstBytes.size() < kSymbolListHeaderSize) return std::nullopt;
    std::string_view name = firstBytes.substr(kFirstSymbolOffset, kSymbolNameSize);
    name = name.substr(0, name.find('\0'));
    if (name.size() < kPlainSymbolLength || HoldsControlCharacter(name)) return std::nullopt;
    return std::string(name.substr(kPlainSymbolLength));
}

std::string LastProfileName(std::optional<std::string_view> lastProfileFile) {
    if (!lastProfileFile) return "default";
    std::string_view name = *lastProfileFile;
    name = name.substr(0, name.find_first_of(std::string_view("\r\n\0", 3)));
    return name.empty() ? "default" : std::string(name);
}

bool IsSingleProfileFolderName(std::string_view name) {
    if (name.empty() || HoldsControlCharacter(name)) return false;
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find_first_of("\\/:") != std::string_view::npos) return false;
    return name.back() != '.' && name.back() != ' ';
}

std::optional<std::string> ChartWithSymbolSuffix(std::string_view chart, std::string_view suffix) {
    std::size_t key = chart.find(kSymbolKeyTail);
    if (key == std::string_view::npos) return std::nullopt;
    std::size_t value = key + kSymbolKeyTail.size();
    std::size_t lineEnd = chart.find('\r', value);
    if (lineEnd == std::string_view::npos || lineEnd - value < kPlainSymbolLength) {
        return std::nullopt;
    }
    std::string result(chart.substr(0, value + kPlainSymbolLength));
    result += suffix;
    result += chart.substr(lineEnd);
    return result;
}

}  // namespace installer::engine
