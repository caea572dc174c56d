#include "tools/terminal/log_line.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace standin {
namespace {

constexpr std::size_t kFieldCount = 7;

std::string EscapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> UnescapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::optional<std::uint32_t> ParseNumber(std::string_view text, int base) {
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Hex(std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(value));
    return buffer;
}

}  // namespace

std::string FormatLogLine(const LogEntry& entry) {
    std::string line = EscapeField(entry.time);
    line += '\t';
    line += EscapeField(entry.target);
    line += '\t';
    line += Hex(entry.window);
    line += '\t';
    line += EscapeField(entry.message);
    line += '\t';
    line += std::to_string(entry.wParam);
    line += '\t';
    line += std::to_string(entry.lParam);
    line += '\t';
    line += EscapeField(entry.text);
    return line;
}

std::optional<LogEntry> ParseLogLine(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    if (fields.size() != kFieldCount) return std::nullopt;
    LogEntry entry;
    auto time = UnescapeField(fields[0]);
    auto target = UnescapeField(fields[1]);
    auto message = UnescapeField(fields[3]);
    auto text = UnescapeField(fields[6]);
    if (!time || !target || !message || !text) return std::nullopt;
    std::string_view window = fields[2];
    if (window.size() < 3 || window.substr(0, 2) != "0x") return std::nullopt;
    auto windowValue = ParseNumber(window.substr(2), 16);
    auto wParam = ParseNumber(fields[4], 10);
    auto lParam = ParseNumber(fields[5], 10);
    if (!windowValue || !wParam || !lParam) return std::nullopt;
    entry.time = std::move(*time);
    entry.target = std::move(*target);
    entry.window = *windowValue;
    entry.message = std::move(*message);
    entry.wParam = *wParam;
    entry.lParam = *lParam;
    entry.text = std::move(*text);
    return entry;
}

std::string FormatClockTime(int hour, int minute, int second, int millisecond) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", hour, minute, second, millisecond);
    return buffer;
}

std::string QuoteText(std::string_view bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace standin
